/*
 * Keeps a mesh's vertices and indices in buffers, described by one vertex array. Bind uploads on
 * first use, after MarkStale or once the context has been replaced; otherwise it only binds.
 */
#include "engine/render/gl/GlMesh.h"

#include <GLES3/gl3.h>

#include "engine/render/resources/MeshData.h"

namespace {

// The pointer records the buffer bound to GL_ARRAY_BUFFER, so the vertices must be filled first.
void Point(GlMesh::Attribute attribute, int floats, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <class T>
void Fill(GLenum target, GlName& buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer.Get());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

}  // namespace

void GlMesh::Bind(const MeshData& data) {
    // This is asked before Get, which would create the layout and make it exist.
    const bool upToDate = layout.Exists() && !stale;
    glBindVertexArray(layout.Get());
    if (!upToDate) Upload(data);
}

void GlMesh::Upload(const MeshData& data) {
    // The vertex array records the index buffer's binding, so it must already be bound.
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, data.indices);
    Fill(GL_ARRAY_BUFFER, vertices, data.vertices);
    Point(Position, 3, offsetof(Vertex, position));
    Point(Normal, 3, offsetof(Vertex, normal));
    Point(Albedo, 4, offsetof(Vertex, albedo));
    Point(Surface, 4, offsetof(Vertex, surface));
    Point(Uv, 2, offsetof(Vertex, uv));
    Point(Part, 1, offsetof(Vertex, part));
    stale = false;
}
