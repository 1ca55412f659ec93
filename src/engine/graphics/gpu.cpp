/*
 * Wraps OpenGL ES objects so that they outlive the loss of a context. Each handle remembers the
 * context its object was made in, and counts as dead under any other. A dead handle gets a new,
 * empty object when its id is next asked for, so owners check IsAlive first and fill it again, as
 * Shader::Use and DrawScreenTriangle do. Draws add to shared counts until TakeCounts empties them.
 */
#include "engine/graphics/gpu.h"

#include <cstring>

#include <GLES3/gl3.h>

#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace dustup::gpu {
namespace {

// Only ever grows, so a handle from an earlier context can't match a later one.
int contextsSeen = 0;
int currentContext = 0;  ///< 0 while there is none.
Counts counts;

void SetEnabled(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

/// The text of a shader file, with its `#include "file"` lines replaced.
std::string ReadSource(const std::string& file) {
    constexpr std::string_view kInclude = "#include \"";
    std::string source = ReadAsset("shaders/" + file);
    // The inserted text has its own includes replaced already by the recursive call. An include
    // must not lead back to its own file, or the recursion would not end.
    for (std::size_t at = 0; (at = source.find(kInclude, at)) != std::string::npos;) {
        const std::size_t name = at + kInclude.size();
        const std::size_t quote = source.find('"', name);
        source.replace(at, quote + 1 - at, ReadSource(source.substr(name, quote - name)));
    }
    return source;
}

std::string Preamble(std::string_view defines) {
    // GLSL wants the version before everything else, so the shader files can't carry one
    // themselves and the defines come after it.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    while (!defines.empty()) {
        const std::string_view word = defines.substr(0, defines.find(' '));
        if (!word.empty()) text.append("#define ").append(word).append("\n");
        // The last word has no space after it: for "RAYS" this removes min(5, 4) = 4 characters,
        // not one past the end.
        defines.remove_prefix(std::min(word.size() + 1, defines.size()));
    }
    return text;
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    const std::string source = Preamble(defines) + ReadSource(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A failure is only logged; the stage is attached all the same, and Build then reports the
    // failed link too.
    if (!compiled) {
        char reason[2048] = "";
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        LogError("Shader {} ({}) does not compile: {}", file, defines, reason);
    }
    glAttachShader(program, shader);
    // The shader is only marked here, and lives on while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

// Needs a current context, and must run for each new one, since these settings belong to the
// context.
void Attach() {
    currentContext = ++contextsSeen;
    glFrontFace(GL_CW);
    // Lets a surface pass at the very depth it has already written, which the default GL_LESS
    // would reject.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // The default of 4 expects padded rows: three RGB pixels take 9 bytes but would be read as 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Detach() { currentContext = 0; }

bool IsAttached() { return currentContext != 0; }

bool IsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const char* known : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
        if (name && std::strstr(name, known)) return true;
    }
    return false;
}

// Copies no object: the target drops its own and makes a new one when needed, so no two handles
// delete the same id.
Handle& Handle::operator=(const Handle& other) {
    if (this != &other) Release();
    return *this;
}

bool Handle::IsAlive() const { return id != 0 && context == currentContext; }

unsigned Handle::Id() const {
    if (IsAlive()) return id;
    // An id from a lost context is overwritten without being deleted, because in the new context
    // that number may belong to something else.
    context = currentContext;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
    return id;
}

void Handle::Release() {
    // For the same reason a dead handle deletes nothing, which also makes this harmless after
    // Detach.
    if (!IsAlive()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
    id = 0;
}

// Sets every field each time, so a draw inherits none of them from the one before. The scissor is
// separate and stays.
void SetState(const State& state) {
    SetEnabled(GL_DEPTH_TEST, state.depthTest);
    glDepthMask(state.depthWrite);
    glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
    SetEnabled(GL_CULL_FACE, state.cull != Cull::None);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);

    SetEnabled(GL_BLEND, state.blend != Blend::Off);
    switch (state.blend) {
        case Blend::Off: break;
        case Blend::Alpha:
            // Alpha has its own factors: 0.5 drawn over an empty target leaves 0.5, where the
            // colour's factors would leave 0.25.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // The target keeps its alpha; only the colour adds up.
        case Blend::Additive: glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE); break;
    }
}

void SetScissor(std::optional<PixelRect> rect) {
    SetEnabled(GL_SCISSOR_TEST, rect.has_value());
    // A negative size is an error to glScissor, so an inside-out rectangle becomes an empty one.
    if (rect) glScissor(rect->origin.x, rect->origin.y, std::max(rect->size.x, 0), std::max(rect->size.y, 0));
}

void ClearColor(Color color) {
    // Clearing obeys the write mask, and a draw such as ToonBrush::DrawDepth leaves it closed.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
    // Likewise the sky leaves depth writes off, and the clear would then do nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

Counts TakeCounts() { return std::exchange(counts, {}); }

Shader::Shader(std::string name, std::string defines) : name(std::move(name)), defines(std::move(defines)) {}

// Must come before Set, which writes to the program in use. Builds on first use and again in a new
// context.
void Shader::Use() const {
    if (!program.IsAlive()) Build();
    glUseProgram(program.Id());
}

void Shader::Build() const {
    // Locations belong to the old program and may differ in the new one.
    locations.clear();
    const GLuint id = program.Id();
    AttachStage(id, GL_VERTEX_SHADER, name + ".vert", defines);
    AttachStage(id, GL_FRAGMENT_SHADER, name + ".frag", defines);
    glLinkProgram(id);

    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // The program counts as alive even so, which means the error is logged once per context and
    // not at every use.
    if (!linked) {
        char reason[2048] = "";
        glGetProgramInfoLog(id, sizeof reason, nullptr, reason);
        LogError("Shader {} ({}) does not link: {}", name, defines, reason);
    }
}

int Shader::Location(const char* name) const {
    for (const auto& known : locations) {
        if (known.first == name) return known.second;
    }
    // A uniform the program lacks is kept as -1, which GL ignores when it is set.
    return locations.emplace_back(name, glGetUniformLocation(program.Id(), name)).second;
}

void Shader::Set(const char* name, int value) const { glUniform1i(Location(name), value); }
void Shader::Set(const char* name, float value) const { glUniform1f(Location(name), value); }
void Shader::Set(const char* name, Vec2 value) const { glUniform2fv(Location(name), 1, &value.x); }
void Shader::Set(const char* name, Vec3 value) const { glUniform3fv(Location(name), 1, &value.x); }
void Shader::Set(const char* name, Vec4 value) const { glUniform4fv(Location(name), 1, &value.x); }
void Shader::Set(const char* name, Color value) const { Set(name, value.Rgba()); }
void Shader::Set(const char* name, const Mat4& value) const { Set(name, std::span<const Mat4>(&value, 1)); }

void Shader::Set(const char* name, std::span<const Vec4> values) const {
    if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

void Shader::Set(const char* name, std::span<const Mat4> values) const {
    if (values.empty()) return;
    glUniformMatrix4fv(Location(name), static_cast<GLsizei>(values.size()), GL_FALSE, &values[0][0].x);
}

void Geometry::SetVertexBytes(std::span<const std::byte> bytes, std::size_t stride,
                              std::initializer_list<Attribute> layout, int stream) {
    // Read before Id() below, which brings the buffer to life. The first fill is taken as lasting,
    // and any later one as a sign of frequent change.
    const GLenum usage = streams[stream].IsAlive() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // The vertex array records the attributes along with the buffer bound at that moment, so both
    // must be bound before the loop.
    glBindVertexArray(array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, streams[stream].Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
    for (const Attribute& attribute : layout) {
        const auto location = static_cast<GLuint>(attribute.location);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components,
                              attribute.type == Attribute::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.type == Attribute::Fraction, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
    const GLenum usage = indexBuffer.IsAlive() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // The index buffer's binding is stored in the bound vertex array, so another mesh's array
    // would be changed without this.
    glBindVertexArray(array.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 usage);
    indexCount = indices.size();
}

void Geometry::Draw(std::size_t first, std::size_t count) const {
    if (count == 0) return;
    glBindVertexArray(array.Id());
    // `first` counts indices and GL wants bytes, so 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    ++counts.draws;
    counts.triangles += static_cast<int>(count / 3);
}

void DrawScreenTriangle() {
    static Geometry triangle;
    if (!triangle.IsAlive()) {
        // The long edge runs through (1, 1), so the triangle covers the whole screen. Its corners
        // go clockwise, which makes it front-facing here.
        const Vec2 corners[] = {{-1, -1}, {-1, 3}, {3, -1}};
        const std::uint32_t indices[] = {0, 1, 2};
        triangle.SetVertices<Vec2>(corners, {{0, 2, Attribute::Float, 0}});
        triangle.SetIndices(indices);
    }
    triangle.Draw();
}

}  // namespace dustup::gpu
