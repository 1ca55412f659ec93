#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

/// A thin layer over OpenGL ES 3.0. Its objects can be made, copied and destroyed without a context; they
/// take hold of one at first use, and start again empty when it has been replaced.
namespace dustup::gpu {

/// Announces that a context is current. Everything below needs one unless it says otherwise.
void Attach();
/// Announces that the context is going away, and all its objects with it.
void Detach();
bool IsAttached();
bool IsSoftware();

/// Owns one GL object. A copy is empty.
class Handle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit Handle(Kind kind) : kind(kind) {}
    Handle(const Handle& other) : kind(other.kind) {}
    Handle& operator=(const Handle& other);
    ~Handle() { Release(); }

    bool IsAlive() const;
    /// Makes the object if there is none.
    unsigned Id() const;
    void Release();

private:
    Kind kind;
    mutable unsigned id = 0;
    mutable int context = 0;
};

enum class Blend { Off, Alpha, Premultiplied, Additive };
enum class Cull { None, Back, Front };

struct State {
    Blend blend = Blend::Off;
    bool depthTest = true;
    bool depthWrite = true;
    Cull cull = Cull::Back;
    bool colorWrite = true;
};

/// Pixels, from the bottom left.
struct PixelRect {
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
};

void SetState(const State& state);
void SetScissor(std::optional<PixelRect> rect);
/// Both clear only what lies within the scissor.
void ClearColor(Color color);
void ClearDepth();

struct Counts {
    int draws = 0;
    int triangles = 0;
};

/// What has been drawn since the last call.
Counts TakeCounts();

/// The program in `assets/shaders/<name>.vert` and `.frag`, compiled at first use. The files leave out the
/// version and the default precision, and may `#include "other.glsl"`.
class Shader {
public:
    /// `defines` are macro names separated by spaces.
    explicit Shader(std::string name, std::string defines = {});

    void Use() const;

    /// These need the shader in use. `name` must be a string literal; one that the program lacks is ignored.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, Color value) const;
    void Set(const char* name, const Mat4& value) const;
    void Set(const char* name, std::span<const Vec4> values) const;
    void Set(const char* name, std::span<const Mat4> values) const;

private:
    void Build() const;
    int Location(const char* name) const;

    std::string name;
    std::string defines;
    Handle program{Handle::Kind::Program};
    mutable std::vector<std::pair<const char*, int>> locations;
};

struct Attribute {
    enum Type {
        Float,
        Fraction,  ///< A byte that the shader reads as 0 to 1.
        Byte,      ///< A byte that the shader reads as 0.0 to 255.0.
    };

    int location;
    int components;
    Type type;
    std::size_t offset;
};

/// Indexed triangles on the GPU. Setting them again each frame is fine.
class Geometry {
public:
    /// A geometry can draw on two streams of vertex data, 0 and 1.
    template <class V>
    void SetVertices(std::span<const V> vertices, std::initializer_list<Attribute> layout, int stream = 0) {
        SetVertexBytes(std::as_bytes(vertices), sizeof(V), layout, stream);
    }
    void SetIndices(std::span<const std::uint32_t> indices);

    bool IsAlive() const { return array.IsAlive(); }

    /// Draws with the shader in use. `first` and `count` are indices.
    void Draw(std::size_t first, std::size_t count) const;
    void Draw() const { Draw(0, indexCount); }

private:
    void SetVertexBytes(std::span<const std::byte> bytes, std::size_t stride,
                        std::initializer_list<Attribute> layout, int stream);

    Handle array{Handle::Kind::VertexArray};
    Handle streams[2] = {Handle(Handle::Kind::Buffer), Handle(Handle::Kind::Buffer)};
    Handle indexBuffer{Handle::Kind::Buffer};
    std::size_t indexCount = 0;
};

/// Covers the target with the shader in use, whose vertex stage gets clip positions at location 0.
void DrawScreenTriangle();

}  // namespace dustup::gpu
