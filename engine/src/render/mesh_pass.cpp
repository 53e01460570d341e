// Material programs, uniform buffers and mesh buffers.
#include "engine/src/render/mesh_pass.hpp"

#include <string>

#include "engine/src/ecs/log.hpp"
#include "engine/src/render/render_stats.hpp"

namespace dunavrel_engine::render {
namespace {

// Turns a mesh's local positions into clip space: `u_model` places the mesh, then `u_view_proj`
// applies the camera. Locations 0 and 1 must match the attribute pointers set in `mesh`, and the
// `uv` output is what a material's fragment shader takes in.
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

// Four packed floats, 16 bytes: `mesh` uploads an array of these as it stands and gives the uv's
// offset as two floats, so the field order is part of the vertex format.
struct MeshVertex {
    float x, y, u, v;
};

// The vertex shader of a batched kind: each vertex carries its mesh's placement and block, the
// placement applied as the one-mesh shader applies its uniform, so that a mesh covers the same
// pixels whichever way it is drawn.
std::string batched_vertex_shader(size_t block_vec4s) {
    std::string text = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_linear;
layout(location = 3) in vec3 a_offset;
uniform mat4 u_view_proj;
out vec2 uv;
)";
    // Each vec4 of the block becomes one vertex attribute, numbered on from the four fixed ones: a
    // block of two takes locations 4 and 5 and reaches the fragment shader as `material_0` and
    // `material_1`. `flat` hands the values on without interpolation, as every vertex of a mesh
    // holds the same block.
    for (size_t i = 0; i < block_vec4s; ++i) {
        const std::string n = std::to_string(i);
        text += "layout(location = " + std::to_string(4 + i) + ") in vec4 a_material_" + n +
                ";\nflat out vec4 material_" + n + ";\n";
    }
    text += R"(void main() {
    uv = a_uv;
    mat4 model = mat4(a_linear.x, a_linear.y, 0.0, 0.0, a_linear.z, a_linear.w, 0.0, 0.0,
                      0.0, 0.0, 1.0, 0.0, a_offset.x, a_offset.y, a_offset.z, 1.0);
    gl_Position = u_view_proj * model * vec4(a_position, 0.0, 1.0);
)";
    for (size_t i = 0; i < block_vec4s; ++i) {
        const std::string n = std::to_string(i);
        text += "    material_" + n + " = a_material_" + n + ";\n";
    }
    text += "}\n";
    return text;
}

// Floats a batched vertex holds before its block: position, uv, the placement's linear part
// and its offset.
constexpr size_t RUN_VERTEX_HEAD = 11;

}  // namespace

// Runs its deletes only while `gl_current()` holds. Names still 0 are skipped, since the tables
// have slots for materials and meshes that were never drawn.
MeshPass::~MeshPass() {
    if (!gl_current()) return;
    if (run_vao_ != 0) glDeleteVertexArrays(1, &run_vao_);
    if (run_vbo_ != 0) glDeleteBuffers(1, &run_vbo_);
    if (run_ibo_ != 0) glDeleteBuffers(1, &run_ibo_);
    for (auto& list : buffers_)
        for (Buffer& b : list)
            if (b.ubo != 0) glDeleteBuffers(1, &b.ubo);
    for (GpuMesh& m : meshes_) {
        if (m.vao != 0) glDeleteVertexArrays(1, &m.vao);
        if (m.vbo != 0) glDeleteBuffers(1, &m.vbo);
        if (m.ibo != 0) glDeleteBuffers(1, &m.ibo);
    }
}

// Kinds are only ever appended, so the size of `kinds_` marks where the last call stopped. A kind
// whose program fails to link is still pushed, with `failed` set: an item's `kind` indexes
// `kinds_` and `buffers_` directly, and a gap would shift every later kind.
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
            // A material without a "Material" block, or whose block the linker dropped as unused,
            // has no index to bind. The others read from binding point 0, where `draw` and
            // `bind_material` put the buffer.
            if (kind.block != GL_INVALID_INDEX)
                glUniformBlockBinding(kind.program.id(), kind.block, 0);
        }
        kind.batched_fragment = source.batched_fragment_shader;
        kinds_.push_back(std::move(kind));
        buffers_.emplace_back();
    }
}

// Returns the cached GPU copy of a mesh, uploading it again when the asset has changed. The
// pointer leads into `meshes_`, so it holds only until a later call grows that vector.
const MeshPass::GpuMesh* MeshPass::mesh(Handle<Mesh> h, const Assets<Mesh>& meshes) {
    const Mesh* source = meshes.get(h);
    if (source == nullptr) return nullptr;
    if (meshes_.size() <= h.index) meshes_.resize(h.index + 1);
    GpuMesh& gpu = meshes_[h.index];
    const uint64_t version = meshes.version(h);
    // The slot is found by index alone, so the generation tells apart two assets that used the
    // same index one after the other, and the version tells of edits to one asset. The `vao` test
    // comes first because a fresh slot holds zeros in both.
    if (gpu.vao != 0 && gpu.generation == h.generation && gpu.version == version) return &gpu;
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    std::vector<MeshVertex> vertices(source->positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        // A mesh may have fewer uvs than positions; the vertices left over get the default uv.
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
    // The element buffer binding is stored in the bound vertex array, so this must come after
    // `glBindVertexArray` and before the unbind; `draw` then binds the vertex array alone.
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

// Mirrors the checks of `draw` and `draw_run` without uploading or linking anything. The one-mesh
// program must have linked even for a kind that is drawn in batches.
bool MeshPass::ready(const MeshDrawItem& item, const Assets<Mesh>& meshes,
                     const GpuImages& images) const {
    if (item.kind >= kinds_.size()) return false;
    const Kind& kind = kinds_[item.kind];
    if (kind.failed) return false;
    // A batched kind links its program at its first run; until then it is not known to draw.
    if (batches(item.kind) &&
        (kind.batched.id() == 0 || item.uniform.size() != 4 * sizeof(float) * kind.block_vec4s))
        return false;
    if (meshes.get(item.mesh) == nullptr) return false;
    for (const MaterialTexture& t : item.textures.view())
        if (images.find(t.image) == nullptr) return false;
    return true;
}

// Turns false once the batched program has failed, which also makes `ready` judge the kind by its
// one-mesh program from then on.
bool MeshPass::batches(uint32_t kind) const {
    return kind < kinds_.size() && !kinds_[kind].batched_fragment.empty() &&
           !kinds_[kind].batched_failed;
}

// The first block seen fixes the size for the kind, because the attributes are written into the
// shader text. A later block of another size gets null without marking the kind as failed. A
// failure is remembered, so it is logged once and not tried again on each run.
const GlProgram* MeshPass::batched_program(Kind& kind, size_t bytes) {
    if (kind.batched_failed) return nullptr;
    const size_t vec4s = bytes / (4 * sizeof(float));
    if (kind.batched.id() != 0) return vec4s == kind.block_vec4s ? &kind.batched : nullptr;
    // The block must split into whole vec4s: 32 bytes give 2, while 24 bytes leave a remainder of
    // 8 and are refused.
    if (bytes % (4 * sizeof(float)) != 0 || vec4s == 0 || vec4s > BATCH_BLOCK_VEC4S) {
        logger("dunavrel_engine::render")
            ->error("batched material: a block of {} bytes is not 1 to {} vec4s", bytes,
                    BATCH_BLOCK_VEC4S);
        kind.batched_failed = true;
        return nullptr;
    }
    auto program = link_program(batched_vertex_shader(vec4s), kind.batched_fragment);
    if (!program) {
        logger("dunavrel_engine::render")->error("batched material: {}", program.error());
        kind.batched_failed = true;
        return nullptr;
    }
    kind.batched = std::move(*program);
    kind.batched_view_proj = kind.batched.uniform("u_view_proj");
    kind.block_vec4s = vec4s;
    return &kind.batched;
}

// Joins the meshes into one vertex and one index array on the CPU, with placement and block
// repeated in each vertex, so that a single draw call needs no uniforms per mesh. Program and
// textures come from the first item, so the caller must pass only items that share both.
size_t MeshPass::draw_run(std::span<const MeshDrawItem* const> items, const Assets<Mesh>& meshes,
                          const GpuImages& images, const std::array<float, 16>& view_proj) {
    if (items.empty() || items.front()->kind >= kinds_.size()) return 0;
    Kind& kind = kinds_[items.front()->kind];
    const GlProgram* program = batched_program(kind, items.front()->uniform.size());
    if (program == nullptr) return 0;
    // The run shares its textures: one missing leaves every mesh of it for a later frame.
    const auto textures = items.front()->textures.view();
    for (const MaterialTexture& t : textures)
        if (images.find(t.image) == nullptr) return 0;
    const size_t stride = RUN_VERTEX_HEAD + 4 * kind.block_vec4s;
    run_vertices_.clear();
    run_indices_.clear();
    size_t drawn = 0;
    for (const MeshDrawItem* item : items) {
        const Mesh* source = meshes.get(item->mesh);
        // A missing mesh or a block of another size drops that item alone; it is not counted and
        // the rest are still drawn.
        if (source == nullptr || item->uniform.size() != 4 * sizeof(float) * kind.block_vec4s)
            continue;
        ++drawn;
        // Taken before this mesh's vertices are added, so it is the number of vertices already
        // there. With a block of 2 vec4s the stride is 19 floats; after one rectangle the array
        // holds 76, so the base is 4 and the next rectangle's indices 0, 1, 2 become 4, 5, 6.
        const auto base = static_cast<uint32_t>(run_vertices_.size() / stride);
        const GlobalTransform& g = item->transform;
        const auto* block = reinterpret_cast<const float*>(item->uniform.data());
        for (size_t i = 0; i < source->positions.size(); ++i) {
            const Vec2 uv = i < source->uvs.size() ? source->uvs[i] : Vec2{};
            run_vertices_.insert(run_vertices_.end(),
                                 {source->positions[i].x, source->positions[i].y, uv.x, uv.y, g.a,
                                  g.b, g.c, g.d, g.x, g.y, g.z});
            run_vertices_.insert(run_vertices_.end(), block, block + 4 * kind.block_vec4s);
        }
        for (const uint32_t index : source->indices) run_indices_.push_back(base + index);
    }
    // Meshes without indices still count as drawn, though no GL call is made for them.
    if (run_indices_.empty()) return drawn;
    if (run_vao_ == 0) {
        glGenVertexArrays(1, &run_vao_);
        glGenBuffers(1, &run_vbo_);
        glGenBuffers(1, &run_ibo_);
    }
    glBindVertexArray(run_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, run_vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(run_vertices_.size() * sizeof(float)),
                 run_vertices_.data(), GL_STREAM_DRAW);
    const auto bytes = static_cast<GLsizei>(stride * sizeof(float));
    const auto at = [](size_t floats) {
        return reinterpret_cast<const void*>(floats * sizeof(float));
    };
    // Component count and float offset of the fixed attributes, in the order of shader locations 0
    // to 3: position, uv, linear part, offset. They add up to `RUN_VERTEX_HEAD` and must follow
    // the order in which the vertices are filled above.
    const struct {
        GLint size;
        size_t offset;
    } heads[] = {{2, 0}, {2, 2}, {4, 4}, {3, 8}};
    GLuint location = 0;
    for (const auto& h : heads) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, h.size, GL_FLOAT, GL_FALSE, bytes, at(h.offset));
    }
    // The block's vec4s follow the head: the second one starts at float 15, byte 60.
    for (size_t i = 0; i < kind.block_vec4s; ++i) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, 4, GL_FLOAT, GL_FALSE, bytes,
                              at(RUN_VERTEX_HEAD + 4 * i));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, run_ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(run_indices_.size() * sizeof(uint32_t)),
                 run_indices_.data(), GL_STREAM_DRAW);

    // `glUniform` calls act on the program in use, so this precedes them.
    glUseProgram(program->id());
    glUniformMatrix4fv(kind.batched_view_proj, 1, GL_FALSE, view_proj.data());
    for (size_t i = 0; i < textures.size(); ++i) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + i));
        glBindTexture(GL_TEXTURE_2D, images.find(textures[i].image)->texture);
        glUniform1i(program->uniform(textures[i].sampler_name), static_cast<GLint>(i));
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run_indices_.size()), GL_UNSIGNED_INT,
                   nullptr);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    return drawn;
}

// Slots are per kind and material index, so meshes sharing a material share one buffer and one
// upload. Version 0 marks a slot never filled and always uploads. The caller must have checked
// `item.kind`.
GLuint MeshPass::uniform_buffer(const MeshDrawItem& item, RenderStats& stats) {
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
    return buffer.ubo;
}

bool MeshPass::bind_material(const MeshDrawItem& item, const GpuImages& images,
                             const GlProgram& program, GLuint first_unit, RenderStats& stats) {
    if (item.kind >= kinds_.size()) return false;
    const auto textures = item.textures.view();
    // All textures are checked before any GL state changes, so a false return leaves the bindings
    // as they were, and the lookups below can be used without a test.
    for (const MaterialTexture& t : textures)
        if (images.find(t.image) == nullptr) return false;
    glUseProgram(program.id());
    if (!item.uniform.empty()) glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniform_buffer(item, stats));
    for (size_t i = 0; i < textures.size(); ++i) {
        const auto unit = static_cast<GLuint>(first_unit + i);
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, images.find(textures[i].image)->texture);
        glUniform1i(program.uniform(textures[i].sampler_name), static_cast<GLint>(unit));
    }
    // Leaves unit 0 active, so that a later texture bind without a unit of its own does not
    // replace a material's texture.
    glActiveTexture(GL_TEXTURE0);
    return true;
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

    const GLuint ubo = uniform_buffer(item, stats);

    glUseProgram(kind.program.id());
    const GlobalTransform& g = item.transform;
    // Column by column, as GL reads it: x becomes a·x + c·y + g.x. With a = d = 2, b = c = 0 and
    // an offset of (10, 5), the point (1, 1) lands on (12, 7).
    const std::array<float, 16> model{g.a, g.b, 0, 0, g.c, g.d, 0, 0, 0, 0, 1, 0, g.x, g.y, g.z, 1};
    glUniformMatrix4fv(kind.view_proj, 1, GL_FALSE, view_proj.data());
    glUniformMatrix4fv(kind.model, 1, GL_FALSE, model.data());
    if (kind.block != GL_INVALID_INDEX) glBindBufferBase(GL_UNIFORM_BUFFER, 0, ubo);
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
