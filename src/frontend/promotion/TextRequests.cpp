/*
 * Gets the campaign text through getters that wrap one another, each answering with a
 * `TextRequest` that the caller polls. `CrossPromoBuilder` chains them: the condition is tested
 * first, then the cache is asked, and an empty text from it leads on to the download. A download
 * that brings an entity tag is saved through the same cache object that is read. No getter waits
 * for the network: a transfer is merely looked at whenever its request is advanced.
 */
#include "frontend/promotion/TextRequests.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/http/HttpClient.h"

namespace Pellimore::Crosspromo {

using Logging::LoggingLevel;

TextRequestPtr TextRequest::Finished(std::string text) {
    // The empty step is never called, as `done` is set before the request is handed out.
    auto request = std::make_shared<TextRequest>(Step());
    request->current = std::move(text);
    request->done = true;
    return request;
}

bool TextRequest::MoveNext() {
    if (done) return false;
    // The step says whether to go on, so its answer is turned round. Once it has said no it is not
    // called again, and work done in its last call, such as saving to the cache, happens once.
    done = !step(current);
    return !done;
}

ConditionalStringGetterDecorator::ConditionalStringGetterDecorator(std::shared_ptr<IStringGetter> next,
                                                                   std::function<bool()> condition,
                                                                   std::string defaultContent,
                                                                   std::shared_ptr<Logging::ILogger> logger)
    : next(std::move(next)),
      condition(std::move(condition)),
      defaultContent(std::move(defaultContent)),
      logger(std::move(logger)) {}

TextRequestPtr ConditionalStringGetterDecorator::Get() {
    if (condition()) return next->Get();
    logger->Log(LoggingLevel::Info, "Failed condition, serving default content");
    return TextRequest::Finished(defaultContent);
}

CachedStringGetterDecorator::CachedStringGetterDecorator(std::shared_ptr<IStringGetter> next,
                                                         std::shared_ptr<IStringReadCache> cache,
                                                         std::shared_ptr<Logging::ILogger> logger)
    : next(std::move(next)), cache(std::move(cache)), logger(std::move(logger)) {}

TextRequestPtr CachedStringGetterDecorator::Served(const std::string& text) const {
    logger->Log(LoggingLevel::Info, "Cache Hit :" + text);
    return TextRequest::Finished(text);
}

TextRequestPtr CachedStringGetterDecorator::Get() {
    TextRequestPtr cached = cache->Get();
    // A request that is finished at once means that no tag is kept, which gives an empty text, or
    // that the tag was settled earlier. Neither needs a wrapping request.
    if (cached->IsDone()) return cached->Current().empty() ? next->Get() : Served(cached->Current());
    TextRequestPtr download;
    // The step holds copies of the pointers and not `this`, so the request may outlive the getter.
    // `download` is the step's own state, hence `mutable`: while it is null, the cache is still
    // being asked.
    return std::make_shared<TextRequest>(
        [next = next, logger = logger, cached, download](std::string& current) mutable {
            if (!download) {
                if (cached->MoveNext()) return true;
                if (!cached->Current().empty()) {
                    logger->Log(LoggingLevel::Info, "Cache Hit :" + cached->Current());
                    current = cached->Current();
                    return false;
                }
                // The download gets its first step within this same call.
                download = next->Get();
            }
            const bool more = download->MoveNext();
            current = download->Current();
            return more;
        });
}

CampaignStringGetter::CampaignStringGetter(std::string url, std::shared_ptr<IStringWriteCache> cache,
                                           std::shared_ptr<Logging::ILogger> logger)
    : url(std::move(url)), cache(std::move(cache)), logger(std::move(logger)) {}

TextRequestPtr CampaignStringGetter::Get() {
    HttpTransfer transfer =
        HttpClient::Get().Send({.url = url, .timeout = TimeoutSeconds, .maxBytes = MaxCampaignBytes});
    return std::make_shared<TextRequest>([cache = cache, logger = logger, transfer](std::string& current) {
        if (!transfer.IsDone()) return true;
        const HttpResponse& response = transfer.Response();
        // The body is taken whatever the outcome; a failure is logged and ends the request just
        // the same.
        current = response.body;
        const std::optional<std::string> etag = response.Header("ETag");
        if (response.Succeeded() && etag && cache) {
            logger->Log(LoggingLevel::Info, "Adding " + current + " to cache with etag " + *etag);
            cache->Save(*etag, current);
        }
        if (response.Succeeded()) {
            logger->Log(LoggingLevel::Info, "Campaign downloaded: " + current);
        } else {
            logger->Log(LoggingLevel::Error, response.error);
        }
        return false;
    });
}

PreferenceETagStringCache::PreferenceETagStringCache(std::string sourceUrl, std::shared_ptr<Logging::ILogger> logger)
    : sourceUrl(std::move(sourceUrl)), logger(std::move(logger)) {}

TextRequestPtr PreferenceETagStringCache::Get() {
    const std::string etag = Preferences::GetString(EtagKey);
    // Without a tag there is nothing to compare, so the content is not looked at.
    if (etag.empty()) return TextRequest::Finished("");
    if (needsToCheckEtag) return CheckEtag(etag);
    return TextRequest::Finished(Preferences::GetString(ContentKey));
}

TextRequestPtr PreferenceETagStringCache::CheckEtag(const std::string& etag) {
    HttpTransfer transfer = HttpClient::Get().Send(
        {.url = sourceUrl, .method = HttpMethod::Head, .timeout = CampaignStringGetter::TimeoutSeconds});
    // Holding `self` keeps the cache alive until the answer is in; it requires that the cache is
    // owned by a shared pointer.
    return std::make_shared<TextRequest>([self = shared_from_this(), transfer, etag](std::string& current) {
        if (!transfer.IsDone()) return true;
        const HttpResponse& response = transfer.Response();
        // A missing header compares unequal. In that case, as on a failed request or a changed
        // tag, the text stays empty, which sends the caller to the download, and the next read
        // checks again.
        if (response.Succeeded() && response.Header("ETag") == etag) {
            self->logger->Log(LoggingLevel::Debug, "Entity tag unchanged: " + etag);
            current = Preferences::GetString(ContentKey);
            self->needsToCheckEtag = false;
        }
        return false;
    });
}

void PreferenceETagStringCache::Save(const std::string& etag, const std::string& content) {
    Preferences::SetString(EtagKey, etag);
    Preferences::SetString(ContentKey, content);
    // What was just downloaded needs no check, so later reads come straight from the preferences.
    needsToCheckEtag = false;
}

}  // namespace Pellimore::Crosspromo
