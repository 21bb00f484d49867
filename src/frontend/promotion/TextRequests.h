#pragma once

#include <functional>
#include <memory>
#include <string>

#include "frontend/promotion/CrosspromoLogging.h"

namespace Pellimore::Crosspromo {

/// A text that may take some frames to arrive. The caller advances it once a frame until `MoveNext` answers false,
/// and then reads `Current`.
class TextRequest {
public:
    /// Works towards the text, and answers true while it wants another step.
    using Step = std::function<bool(std::string& current)>;

    explicit TextRequest(Step step) : step(std::move(step)) {}
    static std::shared_ptr<TextRequest> Finished(std::string text);

    bool MoveNext();
    bool IsDone() const { return done; }
    const std::string& Current() const { return current; }

private:
    Step step;
    std::string current;
    bool done = false;
};

using TextRequestPtr = std::shared_ptr<TextRequest>;

class IStringGetter {
public:
    virtual ~IStringGetter() = default;
    virtual TextRequestPtr Get() = 0;
};

class IStringReadCache {
public:
    virtual ~IStringReadCache() = default;
    /// An empty text when nothing usable is kept.
    virtual TextRequestPtr Get() = 0;
};

class IStringWriteCache {
public:
    virtual ~IStringWriteCache() = default;
    virtual void Save(const std::string& etag, const std::string& content) = 0;
};

/// Serves a fixed text, without asking further, while its condition fails.
class ConditionalStringGetterDecorator final : public IStringGetter {
public:
    ConditionalStringGetterDecorator(std::shared_ptr<IStringGetter> next, std::function<bool()> condition,
                                     std::string defaultContent, std::shared_ptr<Logging::ILogger> logger);

    TextRequestPtr Get() override;

private:
    std::shared_ptr<IStringGetter> next;
    std::function<bool()> condition;
    std::string defaultContent;
    std::shared_ptr<Logging::ILogger> logger;
};

/// Serves what the cache holds, and asks the next getter only when it holds nothing.
class CachedStringGetterDecorator final : public IStringGetter {
public:
    CachedStringGetterDecorator(std::shared_ptr<IStringGetter> next, std::shared_ptr<IStringReadCache> cache,
                                std::shared_ptr<Logging::ILogger> logger);

    TextRequestPtr Get() override;

private:
    TextRequestPtr Served(const std::string& text) const;

    std::shared_ptr<IStringGetter> next;
    std::shared_ptr<IStringReadCache> cache;
    std::shared_ptr<Logging::ILogger> logger;
};

/// Fetches the campaign, and keeps it with its entity tag when the server gives one.
class CampaignStringGetter final : public IStringGetter {
public:
    static constexpr float TimeoutSeconds = 3;
    /// A campaign is read between frames: one far longer than a few apps would hold a frame up.
    static constexpr std::uint64_t MaxCampaignBytes = 256 << 10;

    /// Without a cache nothing is kept.
    CampaignStringGetter(std::string url, std::shared_ptr<IStringWriteCache> cache,
                         std::shared_ptr<Logging::ILogger> logger);

    TextRequestPtr Get() override;

private:
    std::string url;
    std::shared_ptr<IStringWriteCache> cache;
    std::shared_ptr<Logging::ILogger> logger;
};

/// The last campaign and its entity tag, in the preferences. The first read of a run asks the server whether the tag
/// still holds.
class PreferenceETagStringCache final : public IStringReadCache,
                                        public IStringWriteCache,
                                        public std::enable_shared_from_this<PreferenceETagStringCache> {
public:
    static constexpr auto EtagKey = "PreferenceETagStringCache_etag";
    static constexpr auto ContentKey = "PreferenceETagStringCache_content";

    PreferenceETagStringCache(std::string sourceUrl, std::shared_ptr<Logging::ILogger> logger);

    TextRequestPtr Get() override;
    void Save(const std::string& etag, const std::string& content) override;

private:
    TextRequestPtr CheckEtag(const std::string& etag);

    std::string sourceUrl;
    bool needsToCheckEtag = true;
    std::shared_ptr<Logging::ILogger> logger;
};

}  // namespace Pellimore::Crosspromo
