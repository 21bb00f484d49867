/*
 * Answers requests for phone services where there is no phone: callers get their callback later,
 * with an error text or, for a shared file, the empty text that means there is none.
 */
#include "engine/platform/services/NoPhone.h"

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

bool NoPhone::OpenAppInStore(const std::string& address) {
    Log::Info("The store page {} is {}", address, NotAvailable);
    return false;
}

void NoPhone::Request(Action<std::string> done) { Platform::AnswerLater(done, NotAvailable); }

void NoPhone::Launch(Action<std::string> done) { Platform::AnswerLater(done, NotAvailable); }

void NoPhone::ShowPin(Action<std::string> verdict) { Platform::AnswerLater(verdict, NotAvailable); }

void NoPhone::Retrieve(const std::string&, Action<std::string> done) { Platform::AnswerLater(done, ""); }
