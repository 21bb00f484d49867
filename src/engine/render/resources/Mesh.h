#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/resources/MeshData.h"

/// A stretch of a list.
struct IndexRange {
    std::size_t End() const { return first + count; }
    template <class T>
    std::span<const T> Of(const std::vector<T>& items) const {
        return std::span(items).subspan(first, count);
    }

    bool operator==(const IndexRange&) const = default;

    std::size_t first = 0;
    std::size_t count = 0;
};

/// Triangles that can be drawn. They go to the graphics card when they first are.
class Mesh : public Asset {
public:
    explicit Mesh(MeshData data = {}) { SetData(std::move(data)); }

    /// All of the model of that name, at rest.
    static AssetRef<Mesh> Load(const std::string& name);

    const MeshData& Data() const { return data; }
    /// Throws when an index is out of range, and then changes nothing.
    void SetData(MeshData newData);
    void Clear() { SetData({}); }

    const Bounds& GetBounds() const { return bounds; }
    IndexRange AllIndices() const { return {0, data.indices.size()}; }
    /// Rises with each mesh made: an order that, unlike addresses, repeats from run to run.
    std::uint64_t Serial() const { return serial; }

    /// Needs a graphics context.
    void Bind() { copy.Bind(data); }

private:
    static inline std::uint64_t made = 0;

    MeshData data;
    Bounds bounds;
    std::uint64_t serial = ++made;
    GlMesh copy;
};
