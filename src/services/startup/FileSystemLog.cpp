#include "services/startup/FileSystemLog.h"

#include "engine/platform/Device.h"
#include "services/platform/LocalTime.h"

namespace {

std::string_view LevelWord(LogKind kind) {
    switch (kind) {
        case LogKind::Error: return "ERROR";
        case LogKind::Assert: return "ASSERT";
        case LogKind::Warning: return "WARNING";
        case LogKind::Exception: return "EXCEPTION";
        case LogKind::Info: break;
    }
    return "INFO";
}

}  // namespace

std::filesystem::path FileSystemLog::Path() { return Device::DataFolder() / "Log.txt"; }

void FileSystemLog::CreateFileStream() {
    if (!streamWriter) streamWriter.emplace(Path(), std::ios::app);
}

std::string FileSystemLog::FormattedLogString(std::string_view level, std::string_view message) {
    return fmt::format("{} [{}] - {}", FormatLocalTime("%X", "--:--:-- tt"), level, message);
}

void FileSystemLog::OnInitialize() {
    subscription.emplace([this](const LogEntry& entry) { Write(entry); });
    CreateFileStream();
}

void FileSystemLog::OnAppQuit() {
    subscription.reset();  // What is logged on the way out would bring the file back.
    DisposeFileStream();
    std::error_code ignored;
    std::filesystem::remove(Path(), ignored);
}

void FileSystemLog::Write(const LogEntry& entry) {
    CreateFileStream();
    *streamWriter << FormattedLogString(LevelWord(entry.kind), entry.message) << '\n';
    if (entry.kind == LogKind::Exception) *streamWriter << entry.stackTrace << '\n';
    streamWriter->flush();
}
