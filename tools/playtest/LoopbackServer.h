#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A real HTTP server on this machine, for as long as the object lives. Paths that were not set up answer 404.
class LoopbackServer {
public:
    enum class Security { Plain, SelfSigned };

    struct Reply {
        std::string body;
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::optional<std::size_t> dropAfter;   ///< Closes the connection after so many bytes of the body.
        std::optional<std::size_t> stallAfter;  ///< Falls silent after so many bytes of the body.
        bool announcesSize = true;
    };

    struct Received {
        std::string method;
        std::string path;
        std::string fileName;  ///< Of the form field "file".
        std::string fileBytes;
    };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    /// Answers GET, HEAD and POST of `path`, which begins with a slash.
    void Serve(const std::string& path, Reply reply);
    /// Serves each file now in the folder under its relative path, as `shape` says.
    void ServeFolder(const std::filesystem::path& folder, const Reply& shape);
    void ServeFolder(const std::filesystem::path& folder);

    std::string Url(const std::string& path = "") const;
    std::vector<Received> Requests() const;

private:
    struct State;

    std::unique_ptr<State> state;
};
