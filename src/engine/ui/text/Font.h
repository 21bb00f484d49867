/*
 * An asset that owns one `FontFace`, so the reference from `Face` lasts only as long as the asset.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/text/FontFace.h"

class Font : public Asset {
public:
    explicit Font(std::string fileBytes) : face(std::move(fileBytes)) {}

    /// fonts/<name>.ttf or fonts/<name>.otf.
    static AssetRef<Font> Load(const std::string& name);

    const FontFace& Face() const { return face; }

private:
    FontFace face;
};
