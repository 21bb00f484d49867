#pragma once

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/Singleton.h"

namespace Pellimore::Logs {

/// Copies the log into a file as it is written. Quitting deletes the file, so one that is found tells of a crash.
class FileSystemLog : public Singleton<FileSystemLog> {
public:
    static std::filesystem::path Path();

    /// Opens the file for appending, unless it is open.
    void CreateFileStream();
    /// The next message opens it again.
    void DisposeFileStream() { streamWriter.reset(); }

private:
    static std::string FormattedLogString(std::string_view level, std::string_view message);

    void OnInitialize() override;
    void OnAppQuit() override;
    void Write(const LogEntry& entry);

    std::optional<std::ofstream> streamWriter;
    std::optional<LogListener> subscription;
};

}  // namespace Pellimore::Logs

using Pellimore::Logs::FileSystemLog;
