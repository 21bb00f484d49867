#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentFiles.h"

/// Any content file as it stands. Its name is its whole path, extension included.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text) : text(std::move(text)) {}

    static AssetRef<TextAsset> Load(const std::string& path) {
        return MakeAsset<TextAsset>(ContentFiles::Get().Read(path));
    }

    const std::string& Text() const { return text; }

private:
    std::string text;
};
