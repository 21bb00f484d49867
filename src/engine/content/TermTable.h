#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Global.h"

struct Language {
    std::string name;  ///< "German".
    std::string code;  ///< "de".
    bool isEnabled = true;
    bool isRightToLeft = false;
};

/// Every text that is shown, in every language. Texts are in reading order: joining letters and laying them out from
/// right to left is the text shaper's work.
class TermTable : public Global<TermTable> {
public:
    /// Reads the table and chooses the remembered language, or else the device's, or else the first enabled one.
    /// Every other call does this by itself when it is needed.
    static void InitializeIfNeeded() { Loaded(); }

    static std::vector<std::string> EnabledLanguages();
    static const Language& CurrentLanguage() { return Loaded().languages[Loaded().current]; }
    /// Remembered across runs. A name that the table lacks is logged and changes nothing.
    static void SetLanguage(const std::string& name);

    static bool HasTerm(const std::string& term) { return Loaded().texts.contains(term); }
    /// A term that the table lacks is logged and comes back as it is; the empty one is not logged.
    static std::string Translate(const std::string& term);

private:
    static TermTable& Loaded();
    void Load();
    size_t StartingLanguage() const;

    bool isLoaded = false;
    std::vector<Language> languages{{"English", "en"}};               ///< Never empty.
    std::unordered_map<std::string, std::vector<std::string>> texts;  ///< By term, in the order of `languages`.
    size_t current = 0;
};
