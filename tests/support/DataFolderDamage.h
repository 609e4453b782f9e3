#pragma once
// The ways the files of a data folder get damaged between two launches (deleted, one bit flipped,
// cut short, emptied, replaced), done to a closed data folder by tests of storage and start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/desktop/SqliteDatabase.h"

namespace delvyn::test {

class DataFolderDamage {
public:
    explicit DataFolderDamage(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {}

    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    static void FlipBit(const std::filesystem::path& file, size_t at) {
        std::string bytes = ReadBytes(file);
        ASSERT_LT(at, bytes.size());
        bytes[at] ^= 0x01;
        WriteBytes(file, bytes);
    }

    void Delete(const char* name) const { std::filesystem::remove(folder / name); }
    void Empty(const char* name) const { WriteBytes(folder / name, ""); }
    void Truncate(const char* name, size_t size) const { std::filesystem::resize_file(folder / name, size); }
    void Halve(const char* name) const { Truncate(name, std::filesystem::file_size(folder / name) / 2); }
    void Replace(const char* name, char filler) const {
        WriteBytes(folder / name, std::string(std::filesystem::file_size(folder / name), filler));
    }
    void FlipBit(const char* name, size_t at) const { FlipBit(folder / name, at); }

    // Flips one bit inside the sealed bytes of `key` in the settings file (the page that holds it).
    void FlipBitInSealedValue(const char* settingsFile, const std::string& key) const {
        const std::filesystem::path file = folder / settingsFile;
        std::string error;
        auto db = SqliteDatabase::Open(file, error);
        ASSERT_TRUE(db) << error;
        SqliteStatement query = db->Prepare("SELECT sealed FROM sealed_values WHERE key = ?1");
        ASSERT_TRUE(query.BindText(1, key));
        ASSERT_EQ(query.Step(), SqliteStatement::StepResult::Row);
        const std::string sealed = query.ColumnBlob(0);
        query = SqliteStatement();
        db.reset();
        const size_t at = ReadBytes(file).find(sealed.substr(0, 24));
        ASSERT_NE(at, std::string::npos);
        FlipBit(file, at + 40);
    }

private:
    std::filesystem::path folder;
};

}  // namespace delvyn::test
