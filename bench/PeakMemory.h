#pragma once
// The process's resident memory from /proc/self/status: now (VmRSS) and its peak (VmHWM), in MB.
// ResetPeak() starts the peak over from what is resident now (Linux's clear_refs), so one
// benchmark's peak is not another's; run a memory benchmark on its own for the game's whole peak.
#include <fstream>
#include <sstream>
#include <string>

namespace delvyn {

class PeakMemory {
public:
    static double ResidentMb() { return Field("VmRSS:"); }
    static double PeakMb() { return Field("VmHWM:"); }
    static void ResetPeak() {
        std::ofstream refs("/proc/self/clear_refs");
        refs << "5";
    }

private:
    static double Field(const std::string& name) {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.compare(0, name.size(), name) != 0) continue;
            std::istringstream value(line.substr(name.size()));
            double kilobytes = 0.0;
            value >> kilobytes;
            return kilobytes / 1024.0;
        }
        return 0.0;
    }
};

}  // namespace delvyn
