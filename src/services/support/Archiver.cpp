#include "services/support/Archiver.h"

#include <stdexcept>

#include <zip.h>
#include <zlib.h>

#include "engine/platform/Files.h"

namespace Pellimore::Support {
namespace {

namespace fs = std::filesystem;

constexpr int GzipWindow = 15 + 16;  // zlib's largest window, written with a gzip header.
constexpr int ChunkBytes = 1 << 16;

bool IsHidden(const fs::path& file) { return file.filename().string().starts_with('.'); }

std::string ReadAll(const fs::path& file) {
    const auto bytes = Files::Read(file);
    if (!bytes)
        throw fs::filesystem_error("Cannot read", file, std::make_error_code(std::errc::no_such_file_or_directory));
    return *bytes;
}

void WriteAll(const fs::path& file, std::string_view bytes) {
    if (!Files::WriteAtomically(file, bytes)) {
        throw fs::filesystem_error("Cannot write", file, std::make_error_code(std::errc::io_error));
    }
}

/// Owns an archive that libzip has open, and discards it unless closed.
class ZipArchive {
public:
    ZipArchive(const fs::path& file, int flags) {
        int error = 0;
        archive = zip_open(file.c_str(), flags, &error);
        if (!archive) {
            zip_error_t described;
            zip_error_init_with_code(&described, error);
            const std::string message = zip_error_strerror(&described);
            zip_error_fini(&described);
            throw std::runtime_error("Cannot open the archive " + file.string() + ": " + message);
        }
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive() {
        if (archive) zip_discard(archive);
    }

    zip_t* Get() const { return archive; }
    void Fail() const { throw std::runtime_error(std::string("ZIP: ") + zip_strerror(archive)); }

    void Close() {
        if (zip_close(archive) != 0) Fail();
        archive = nullptr;
    }

private:
    zip_t* archive = nullptr;
};

void ArchiveFolder(const fs::path& folder, const fs::path& destination) {
    ZipArchive archive(destination, ZIP_CREATE | ZIP_TRUNCATE);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_directory()) {
            if (zip_dir_add(archive.Get(), name.c_str(), ZIP_FL_ENC_UTF_8) < 0) archive.Fail();
            continue;
        }
        zip_source_t* source = zip_source_file(archive.Get(), entry.path().c_str(), 0, -1);  // To its end.
        if (!source) archive.Fail();
        if (zip_file_add(archive.Get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            archive.Fail();
        }
    }
    archive.Close();
}

/// Where the entry belongs, or nothing when its name would lead out of the folder.
std::optional<fs::path> PlaceInside(const fs::path& folder, const std::string& name) {
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
    if (*relative.begin() == "..") return std::nullopt;
    return folder / relative;
}

std::string ReadEntry(const ZipArchive& archive, zip_uint64_t index, zip_uint64_t size) {
    zip_file_t* file = zip_fopen_index(archive.Get(), index, 0);
    if (!file) archive.Fail();
    std::string bytes(size, '\0');
    const zip_int64_t read = zip_fread(file, bytes.data(), size);
    zip_fclose(file);
    if (read < 0 || static_cast<zip_uint64_t>(read) != size) archive.Fail();
    return bytes;
}

void Extract(const fs::path& source, const fs::path& destination) {
    const ZipArchive archive(source, ZIP_RDONLY | ZIP_CHECKCONS);
    const zip_int64_t count = zip_get_num_entries(archive.Get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.Get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0) archive.Fail();
        const std::string name = stat.name;
        const auto target = PlaceInside(destination, name);
        if (!target) throw std::invalid_argument("The archive's entry \"" + name + "\" lies outside the destination.");
        if (name.ends_with('/')) {
            fs::create_directories(*target);
            continue;
        }
        WriteAll(*target, ReadEntry(archive, static_cast<zip_uint64_t>(index), stat.size));
    }
}

void RequirePath(const fs::path& path, const char* message) {
    if (path.empty()) throw std::invalid_argument(message);
}

}  // namespace

std::string Archiver::Gzip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("Cannot start the compression");
    }
    std::string packed(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("The compression did not finish");
    return packed;
}

std::string Archiver::Gunzip(std::string_view bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindow) != Z_OK) throw std::runtime_error("Cannot start the decompression");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string unpacked;
    int result = Z_OK;
    while (result == Z_OK) {
        char chunk[ChunkBytes];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        unpacked.append(chunk, sizeof chunk - stream.avail_out);
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("The data is not gzip");
    return unpacked;
}

void Archiver::Compress(const fs::path& source, const fs::path& destination, bool replaceExisting) {
    RequirePath(source, "Source path is null or empty.");
    RequirePath(destination, "Destination path is null or empty.");
    if (destination.extension() != Extension) {
        throw std::invalid_argument(
            "Destination path is not valid. You need to specify the name of a zip file, instead.");
    }
    const bool isFolder = fs::is_directory(source);
    if (!isFolder && (source.extension() == Extension || IsHidden(source))) return;  // Before anything is deleted.
    if (fs::exists(destination)) {
        if (!replaceExisting) throw std::invalid_argument("Destination file already exists: " + destination.string());
        fs::remove(destination);
    }
    if (isFolder) return ArchiveFolder(source, destination);
    WriteAll(destination, Gzip(ReadAll(source)));
}

void Archiver::Compress(const DirectoryInfo* source, const FileInfo* destination, bool replaceExisting) {
    if (!source) throw std::invalid_argument("Source directory is null.");
    if (!destination) throw std::invalid_argument("Destination file is null.");
    Compress(source->path, destination->path, replaceExisting);
}

void Archiver::Compress(const FileInfo* source, const FileInfo* destination, bool replaceExisting) {
    if (!source) throw std::invalid_argument("source");
    if (!destination) throw std::invalid_argument("destination");
    Compress(source->path, destination->path, replaceExisting);
}

void Archiver::Decompress(const fs::path& source, const fs::path& destination) {
    RequirePath(source, "Source file path is null or empty.");
    RequirePath(destination, "Destination path is null or empty.");
    if (fs::is_directory(source)) {
        throw std::invalid_argument("Source is a directory. You need to specify the name of a zip file, instead.");
    }
    if (fs::exists(destination) && !fs::is_directory(destination)) {
        throw std::invalid_argument(
            "Destination is not a directory. You need to specify the name of a directory, instead.");
    }
    if (!fs::exists(source)) {
        throw fs::filesystem_error("Cannot find", source, std::make_error_code(std::errc::no_such_file_or_directory));
    }
    fs::create_directories(destination);
    Extract(source, destination);
}

void Archiver::Decompress(const FileInfo* source, const DirectoryInfo* destination) {
    if (!source) throw std::invalid_argument("Source file is null.");
    if (!destination) throw std::invalid_argument("Destination directory is null.");
    Decompress(source->path, destination->path);
}

}  // namespace Pellimore::Support
