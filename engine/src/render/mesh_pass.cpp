// Material programs, uniform buffers and mesh buffers.
#include "engine/src/render/mesh_pass.hpp"

#include "engine/src/ecs/log.hpp"
#include "engine/src/render/render_stats.hpp"

namespace dunavrel_engine::render {
namespace {

const char* const MESH_VERTEX = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
uniform mat4 u_view_proj;
uniform mat4 u_model;
out vec2 uv;
void main() {
    uv = a_uv;
    gl_Position = u_view_proj * u_model * vec4(a_position, 0.0, 1.0);
}
)";

struct MeshVertex {
    float x, y, u, v;
};

}  // namespace

MeshPass::~MeshPass() {
    if (!gl_current()) return;
    for (auto& list : buffers_)
        for (Buffer& b : list)
            if (b.ubo != 0) glDeleteBuffers(1, &b.ubo);
    for (GpuMesh& m : meshes_) {
        if (m.vao != 0) glDeleteVertexArrays(1, &m.vao);
        if (m.vbo != 0) glDeleteBuffers(1, &m.vbo);
        if (m.ibo != 0) glDeleteBuffers(1, &m.ibo);
    }
}

void MeshPass::prepare_kinds(const MaterialKinds& kinds) {
    while (kinds_.size() < kinds.kinds.size()) {
        const MaterialKind& source = kinds.kinds[kinds_.size()];
        Kind kind;
        auto program = link_program(MESH_VERTEX, source.fragment_shader);
        if (!program) {
            logger("dunavrel_engine::render")
                ->error("material {}: {}", source.label, program.error());
            kind.failed = true;
        } else {
            kind.program = std::move(*program);
            kind.view_proj = kind.program.uniform("u_view_proj");
            kind.model = kind.program.uniform("u_model");
            kind.block = glGetUniformBlockIndex(kind.program.id(), "Material");
            if (kind.block != GL_INVALID_INDEX)
                glUniformBlockBinding(kind.program.id(), kind.block, 0);
        }
        kinds_.push_back(std::move(kind));
        buffers_.emplace_back();
    }
}

const MeshPass::GpuMesh* MeshPass::mesh(Handle<Mesh> h, const Assets<Mesh>& meshes) {
    const Mesh* source = meshes.get(h);
    if (source == nullptr) return nullptr;
    if (meshes_.size() <= h.index) meshes_.resize(h.index + 1);
    GpuMesh& gpu = meshes_[h.index];
    const uint64_t version = meshes.version(h);
    if (gpu.vao != 0 && gpu.generation == h.generation && gpu.version == version) return &gpu;
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    std::vector<MeshVertex> vertices(source->positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 uv = i < source->uvs.size() ? source->uvs[i] : Vec2{};
        vertices[i] = {source->positions[i].x, source->positions[i].y, uv.x, uv.y};
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(source->indices.size() * sizeof(uint32_t)),
                 source->indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    gpu.count = static_cast<GLsizei>(source->indices.size());
    gpu.generation = h.generation;
    gpu.version = version;
    return &gpu;
}

bool MeshPass::draw(const MeshDrawItem& item, const Assets<Mesh>& meshes, const GpuImages& images,
                    const std::array<float, 16>& view_proj, RenderStats& stats) {
    if (item.kind >= kinds_.size() || kinds_[item.kind].failed) return false;
    Kind& kind = kinds_[item.kind];
    // Not ready until every texture exists on the GPU; tried again next frame.
    const auto textures = item.textures.view();
    for (const MaterialTexture& t : textures)
        if (images.find(t.image) == nullptr) return false;
    const GpuMesh* gpu_mesh = mesh(item.mesh, meshes);
    if (gpu_mesh == nullptr) return false;

    auto& list = buffers_[item.kind];
    if (list.size() <= item.material_index) list.resize(item.material_index + 1);
    Buffer& buffer = list[item.material_index];
    if (buffer.ubo == 0) glGenBuffers(1, &buffer.ubo);
    if (buffer.generation != item.material_generation || buffer.version != item.material_version ||
        buffer.version == 0) {
        glBindBuffer(GL_UNIFORM_BUFFER, buffer.ubo);
        glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(item.uniform.size()),
                     item.uniform.data(), GL_DYNAMIC_DRAW);
        buffer.generation = item.material_generation;
        buffer.version = item.material_version;
        ++stats.material_uploads;
    }

    glUseProgram(kind.program.id());
    const GlobalTransform& g = item.transform;
    const std::array<float, 16> model{g.a, g.b, 0, 0, g.c, g.d, 0, 0, 0, 0, 1, 0, g.x, g.y, g.z, 1};
    glUniformMatrix4fv(kind.view_proj, 1, GL_FALSE, view_proj.data());
    glUniformMatrix4fv(kind.model, 1, GL_FALSE, model.data());
    if (kind.block != GL_INVALID_INDEX) glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer.ubo);
    for (size_t i = 0; i < textures.size(); ++i) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + i));
        glBindTexture(GL_TEXTURE_2D, images.find(textures[i].image)->texture);
        glUniform1i(kind.program.uniform(textures[i].sampler_name), static_cast<GLint>(i));
    }
    glBindVertexArray(gpu_mesh->vao);
    glDrawElements(GL_TRIANGLES, gpu_mesh->count, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    return true;
}

}  // namespace dunavrel_engine::render
