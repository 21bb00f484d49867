/*
 * Reads a font's bytes from the content files, taking the `.otf` if there is one and otherwise the
 * `.ttf`.
 */
#include "engine/ui/text/Font.h"

#include "engine/assets/ContentFiles.h"

AssetRef<Font> Font::Load(const std::string& name) {
    const ContentFiles& files = ContentFiles::Get();
    const std::string stem = "fonts/" + name;
    return MakeAsset<Font>(files.Read(stem + (files.Contains(stem + ".otf") ? ".otf" : ".ttf")));
}
