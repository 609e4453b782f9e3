/*
 * Turns a recipe book into clip files and an index. PlanJobs lists one job per clip, RunAll
 * renders and writes them on several threads, and Build then gathers the results on the calling
 * thread once all workers have joined. Stale clips are removed and the index is written last, from
 * the jobs that succeeded.
 */
#include "assets/audio/AudioAssetBuilder.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "assets/audio/ClipNames.h"
#include "assets/audio/MusicRenderer.h"
#include "assets/audio/PcmEncoder.h"
#include "assets/audio/Synthesizer.h"
#include "assets/audio/WavFile.h"

namespace delvyn {

namespace {

namespace fs = std::filesystem;

// The first four fields are the plan; RunJob fills in the rest. An empty error marks success, and
// entry and bytes are set only then.
struct Job {
    std::string folder;  // "sfx" or "music"
    std::string name;
    int sampleRate = 0;
    std::function<std::vector<float>()> render;
    AudioClipEntry entry;
    size_t bytes = 0;
    std::string error;
};

// The render functions keep references to the book's recipes, so the book must outlive the jobs
// and stay unchanged while they run.
std::vector<Job> PlanJobs(const RecipeBook& book) {
    std::vector<Job> jobs;
    for (const auto& recipe : book.sounds) {
        for (const auto& clip : ClipNames::For(recipe)) {
            const int rate = book.sampleRate;
            const int variant = clip.variant;
            jobs.push_back({"sfx",
                            clip.name,
                            rate,
                            [&recipe, rate, variant] { return Synthesizer(rate).Render(recipe, variant); },
                            {},
                            0,
                            {}});
        }
    }
    for (const auto& recipe : book.music) {
        // A song without a positive rate of its own takes the book's.
        const int rate = recipe.sampleRate > 0 ? recipe.sampleRate : book.sampleRate;
        jobs.push_back(
            {"music", recipe.name, rate, [&recipe, rate] { return MusicRenderer(rate).Render(recipe); }, {}, 0, {}});
    }
    return jobs;
}

void RunJob(Job& job, const fs::path& out) {
    const int sampleRate = job.sampleRate;
    const std::vector<uint8_t> bytes = WavFile::Encode(PcmEncoder::ToPcm16(job.render()), sampleRate);
    const std::string relative = job.folder + "/" + job.name + ".wav";
    if (!WavFile::Write((out / relative).string(), bytes)) {
        job.error = (out / relative).string() + ": cannot be written";
        return;
    }
    job.bytes = bytes.size();
    // The samples are 16-bit, two bytes each, in one channel: 88200 bytes after the header at
    // 44100 Hz last 1 second.
    job.entry = {job.name, relative, static_cast<double>(bytes.size() - WavFile::HEADER_BYTES) / 2.0 / sampleRate};
}

void RunAll(std::vector<Job>& jobs, const fs::path& out, unsigned threads) {
    // hardware_concurrency may report 0 when the count is unknown, so at least one thread is
    // ensured.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    // Longest first, so one long song does not start last and hold everyone up.
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const Job& a, const Job& b) { return a.folder == "music" && b.folder != "music"; });
    // Each increment hands out an index once, so no two workers share a job and the vector needs
    // no lock. The sort must be finished before the workers start.
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) RunJob(jobs[i], out);
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: 4 threads means 3 in the pool.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& thread : pool) thread.join();
}

// Deletes only .wav files whose stem is not in keep; other files are left alone.
void RemoveStaleClips(const fs::path& folder, const std::set<std::string>& keep) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".wav" && !keep.count(entry.path().stem().string())) fs::remove(entry.path(), ec);
    }
}

bool WriteText(const fs::path& path, const std::string& text) {
    // Writing beside the target and renaming keeps a half-written index from appearing under the
    // final name. The inner block closes the stream before the rename.
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    return !ec;
}

}  // namespace

AudioAssetBuilder::Result AudioAssetBuilder::Build(const RecipeBook& book, const std::string& outDir, unsigned threads) {
    Result result;
    const fs::path out(outDir);
    std::error_code ec;
    for (const char* folder : {"sfx", "music"}) {
        fs::create_directories(out / folder, ec);
        if (ec) {
            result.errors.push_back((out / folder).string() + ": cannot be created (" + ec.message() + ")");
            return result;
        }
    }
    std::vector<Job> jobs = PlanJobs(book);
    RunAll(jobs, out, threads);

    std::set<std::string> sfxNames, musicNames;
    result.index.sampleRate = book.sampleRate;
    for (auto& job : jobs) {
        // A failed clip enters neither the index nor the names to keep, so a file of that name
        // from an earlier build is removed as well.
        if (!job.error.empty()) {
            result.errors.push_back(job.error);
            continue;
        }
        result.totalBytes += job.bytes;
        (job.folder == "sfx" ? sfxNames : musicNames).insert(job.name);
        (job.folder == "sfx" ? result.index.sfx : result.index.music).push_back(job.entry);
    }
    // Sorting by name undoes the order in which RunAll arranged the jobs.
    auto byName = [](const AudioClipEntry& a, const AudioClipEntry& b) { return a.name < b.name; };
    std::sort(result.index.sfx.begin(), result.index.sfx.end(), byName);
    std::sort(result.index.music.begin(), result.index.music.end(), byName);
    RemoveStaleClips(out / "sfx", sfxNames);
    RemoveStaleClips(out / "music", musicNames);
    if (!WriteText(out / AudioIndex::FILE_NAME, result.index.ToJson())) {
        result.errors.push_back((out / AudioIndex::FILE_NAME).string() + ": cannot be written");
    }
    // One failed clip makes the whole build not ok, though the index is still written for the
    // others.
    result.ok = result.errors.empty();
    return result;
}

}  // namespace delvyn
