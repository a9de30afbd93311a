/*
 * Turns meshes and per-frame triangle lists into OpenGL draws through two builds of one shader, a
 * textured and a plain one. A draw passes through Apply, which picks the program, lets Use bring
 * its camera and light up to date, and sets the uniforms and fixed state; the draw call follows.
 * Meshes and textures are copied to the GPU on first use, and again when their version number
 * differs from the one stored with the copy. Init must succeed before anything is drawn, and
 * BeginFrame must come before a frame's draws, because it sets the winding, the culled side and
 * the texture unit they rely on. CollectGarbage and Shutdown free the copies, so they need the
 * same GL context.
 */
#include "engine/render/RenderDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace hunt {

namespace {

// The four input locations must match the attribute numbers in SetupVertexLayout. The normal
// leaves here with whatever length the matrix gives it; the fragment shader normalizes it after
// interpolation.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = uViewProj * (uModel * vec4(aPosition, 1.0));
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv;
}
)";

// Half-Lambert: the lit side wraps round to the shadow side, so low-poly shapes read as soft
// volumes instead of black-and-white facets; a sky/ground ambient blend keeps the dark side coloured.
const char* kFragmentShader = R"(
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform sampler2D uTex;
uniform vec4 uTexST;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 base = uColor * vColor * texture(uTex, vUv * uTexST.xy + uTexST.zw);
#else
    vec4 base = uColor * vColor;
#endif
    vec3 rgb = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        float wrap = dot(n, -uLightDir) * 0.5 + 0.5;
        vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
        rgb = base.rgb * (ambient + uLightColor * (wrap * wrap));
    }
    rgb = mix(rgb, uEmission.rgb, uEmission.a);
    fragColor = vec4(rgb, base.a);
}
)";

// Returns the shader's name, or 0 with `error` filled in and the shader already deleted, so a
// caller has nothing to free after a failure. The log buffer is zeroed first, so it reads as an
// empty string if the driver writes nothing; a longer log is cut at 1023 characters.
unsigned Compile(GLenum type, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        error = std::string("shader compile failed: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// glVertexAttribPointer stores the currently bound GL_ARRAY_BUFFER in the currently bound vertex
// array, so the caller must bind both first. Offsets and stride come from GpuVertex itself, so
// reordering its fields is fine, but changing a field's component count means changing the
// matching call here and the shader input.
void SetupVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
}

/// Uploads a texture with every smaller level, each the average of 2 x 2 pixels of the one above
/// (the edge pixel repeats where a side is odd), channel by channel. `fresh` says the texture
/// object has no storage yet: it then gets the whole chain at once, because a software renderer
/// given the levels one by one keeps a separate copy of each and then a third, complete one,
/// which more than doubles a big glyph atlas's footprint for as long as the atlas lives.
/// Without immutable storage (before OpenGL 4.2) the levels go one by one.
void UploadLevels(const Texture& texture, GLenum internalFormat, GLenum format, int channels, bool fresh) {
    // Asked once, at the first upload, and kept for the rest of the run; a GL context must be
    // current by then. epoxy_gl_version gives ten times the major version plus the minor, so 42 is
    // OpenGL 4.2.
    static const bool storage = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");
    int w = texture.width(), h = texture.height();
    const auto upload = [&](int lod, int lw, int lh, const void* data) {
        if (storage) {
            glTexSubImage2D(GL_TEXTURE_2D, lod, 0, 0, lw, lh, format, GL_UNSIGNED_BYTE, data);
        } else {
            glTexImage2D(GL_TEXTURE_2D, lod, static_cast<GLint>(internalFormat), lw, lh, 0, format, GL_UNSIGNED_BYTE,
                         data);
        }
    };
    // Immutable storage can be allocated only once per texture object, and its size and format are
    // fixed from then on. Later versions of a texture therefore skip this and overwrite the pixels
    // with glTexSubImage2D.
    if (fresh && storage) {
        int levels = 1;
        // Counts the halvings of the longer side down to 1, which must agree with the number of
        // passes of the loop below. A 5 x 3 texture gives 5, 2, 1, so 3 levels: 5 x 3, 2 x 1 and 1
        // x 1.
        for (int side = std::max(w, h); side > 1; side /= 2) ++levels;
        glTexStorage2D(GL_TEXTURE_2D, levels, internalFormat, w, h);
    }
    upload(0, w, h, texture.pixels().data());
    // Each level is made from the one above; the first reads the texture's own pixels, not a copy.
    const std::uint8_t* above = texture.pixels().data();
    // Two buffers take turns: one holds the level being read while the other is written.
    std::vector<std::uint8_t> level, previous;
    const auto n = static_cast<std::size_t>(channels);
    for (int lod = 1; w > 1 || h > 1; ++lod) {
        const int nw = std::max(w / 2, 1), nh = std::max(h / 2, 1);
        level.resize(static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh) * n);
        for (int y = 0; y < nh; ++y) {
            // The clamp keeps the second row or column inside the image once a side is down to 1:
            // in a 4 x 1 level row0 and row1 are both row 0, so two pixels are averaged, each
            // counted twice. A level 5 pixels wide gives 2 pixels, made from columns 0 to 3.
            const auto row0 = static_cast<std::size_t>(std::min(2 * y, h - 1)) * w;
            const auto row1 = static_cast<std::size_t>(std::min(2 * y + 1, h - 1)) * w;
            for (int x = 0; x < nw; ++x) {
                const auto x0 = static_cast<std::size_t>(std::min(2 * x, w - 1));
                const auto x1 = static_cast<std::size_t>(std::min(2 * x + 1, w - 1));
                std::uint8_t* out = &level[(static_cast<std::size_t>(y) * nw + x) * n];
                for (std::size_t c = 0; c < n; ++c) {
                    const unsigned sum = above[(row0 + x0) * n + c] + above[(row0 + x1) * n + c] +
                                         above[(row1 + x0) * n + c] + above[(row1 + x1) * n + c];
                    // Adding 2 before the division rounds to nearest, with halves going up: 0, 0,
                    // 1, 1 gives (2 + 2) / 4 = 1 where plain division would give 0. Four times 255
                    // gives 1022 / 4 = 255, so the result fits a byte.
                    out[c] = static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
        upload(lod, nw, nh, level.data());
        // The swap keeps the level just made as the source of the next one and hands its old
        // buffer back for reuse. `above` has to be set again after it, or the next pass would read
        // the wrong level.
        previous.swap(level);
        above = previous.data();
        w = nw;
        h = nh;
    }
}

}  // namespace

// Makes GL calls if Init succeeded and Shutdown has not run yet, so the context must still be
// current here.
RenderDevice::~RenderDevice() { Shutdown(); }

// Compiles and links one of the two builds and looks up its uniforms. On failure it returns false
// with `error` set, and frees the shaders and program it made.
bool RenderDevice::Build(Program& p, bool textured, std::string& error) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (vs == 0) return false;
    // GLSL wants #version ahead of everything but comments and blank space, so the shared fragment
    // source leaves it out and it is put in front here, followed by the define that switches the
    // texture fetch on.
    const std::string fragment =
        std::string("#version 330 core\n") + (textured ? "#define TEXTURED 1\n" : "") + kFragmentShader;
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragment.c_str(), error);
    if (fs == 0) {
        glDeleteShader(vs);
        return false;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // An attached shader is only marked for deletion, and goes when its program is deleted.
    // Dropping both here, before the link result is checked, covers success and failure alike.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(p.id, sizeof(log), nullptr, log);
        error = std::string("shader link failed: ") + log;
        glDeleteProgram(p.id);
        p.id = 0;
        return false;
    }
    // A uniform the linked program does not use gets location -1, as uTex and uTexST do in the
    // plain build; glUniform calls ignore that location.
    p.uModel = glGetUniformLocation(p.id, "uModel");
    p.uViewProj = glGetUniformLocation(p.id, "uViewProj");
    p.uNormalMatrix = glGetUniformLocation(p.id, "uNormalMatrix");
    p.uColor = glGetUniformLocation(p.id, "uColor");
    p.uEmission = glGetUniformLocation(p.id, "uEmission");
    p.uTexST = glGetUniformLocation(p.id, "uTexST");
    p.uLit = glGetUniformLocation(p.id, "uLit");
    p.uLightDir = glGetUniformLocation(p.id, "uLightDir");
    p.uLightColor = glGetUniformLocation(p.id, "uLightColor");
    p.uSky = glGetUniformLocation(p.id, "uSky");
    p.uGround = glGetUniformLocation(p.id, "uGround");
    p.uTex = glGetUniformLocation(p.id, "uTex");
    // A new program has no camera or light yet. The device's version counters start at 1 and go
    // up, so 0 makes the first Use send both.
    p.viewProjSeen = p.lightSeen = 0;
    return true;
}

// Makes the program current and sends it the camera and light if they changed since it last had
// them. Uniform values belong to a program, not to the context, so each program remembers the
// versions it has seen: after a camera change the plain program catches up when it is next used.
void RenderDevice::Use(Program& p) {
    if (current_ != &p) {
        glUseProgram(p.id);
        current_ = &p;
    }
    if (p.viewProjSeen != viewProjVersion_) {
        p.viewProjSeen = viewProjVersion_;
        glUniformMatrix4fv(p.uViewProj, 1, GL_FALSE, glm::value_ptr(viewProj_));
    }
    if (p.lightSeen != lightVersion_) {
        p.lightSeen = lightVersion_;
        glUniform3f(p.uLightDir, lightDir_.x, lightDir_.y, lightDir_.z);
        glUniform3f(p.uLightColor, lightColor_.x, lightColor_.y, lightColor_.z);
        glUniform3f(p.uSky, sky_.x, sky_.y, sky_.z);
        glUniform3f(p.uGround, ground_.x, ground_.y, ground_.z);
    }
}

bool RenderDevice::Init(std::string& error) {
    if (!Build(textured_, true, error)) return false;
    if (!Build(plain_, false, error)) {
        // ready_ is still false here, so Shutdown would return early and never free the first
        // program.
        glDeleteProgram(textured_.id);
        textured_.id = 0;
        return false;
    }
    current_ = nullptr;

    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glGenBuffers(1, &streamIbo_);
    // The vertex array must be bound before the index buffer, because it records that binding
    // along with the attribute layout. DrawTriangles then only has to refill the buffers.
    // Unbinding it at the end keeps later index buffer binds from changing it.
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
    SetupVertexLayout();
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    ready_ = true;
    return true;
}

void RenderDevice::Shutdown() {
    // Makes a second call, or one on a device whose Init never succeeded, do nothing, so the
    // destructor can follow an explicit Shutdown.
    if (!ready_) return;
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    meshes_.clear();
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    textures_.clear();
    glDeleteTextures(1, &whiteTexture_);
    glDeleteVertexArrays(1, &streamVao_);
    glDeleteBuffers(1, &streamVbo_);
    glDeleteBuffers(1, &streamIbo_);
    glDeleteProgram(textured_.id);
    glDeleteProgram(plain_.id);
    textured_.id = plain_.id = 0;
    current_ = nullptr;
    ready_ = false;
}

void RenderDevice::BeginFrame(int width, int height, const Color& clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask, and the last draw of the previous frame may have left it off
    // through `depthWrite`. Without this line the old depth values would stay.
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Triangles wind clockwise seen from the front in the game's left-handed axes, and the camera's
    // conversion to OpenGL mirrors nothing on screen, so front faces stay clockwise.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    // Forgetting the program makes Use bind it again, even if other code changed the GL program
    // between frames. It must be bound before the next line, since glUniform1i writes to the
    // current program.
    current_ = nullptr;
    Use(textured_);
    glUniform1i(textured_.uTex, 0);
    glActiveTexture(GL_TEXTURE0);
    stats_.drawCalls = 0;
    stats_.triangles = 0;
}

void RenderDevice::SetViewProjection(const Matrix4x4& viewProjection) {
    viewProj_ = viewProjection;
    ++viewProjVersion_;
    // Sends the matrix to the program in use at once; the other one gets it through its version
    // check. With no current program, the new version number is enough.
    if (current_ != nullptr) Use(*current_);
}

void RenderDevice::SetLight(const SceneLight& light) {
    // The shader takes a dot product with this vector, so it needs length 1 to stay within -1..1.
    // It points the way the light travels: a face turned towards the light gets wrap 1, one
    // side-on 0.5 and so 0.25 of the light once squared, one turned away 0.
    lightDir_ = Normalized(light.direction);
    lightColor_ = {light.color.r, light.color.g, light.color.b};
    sky_ = {light.skyAmbient.r, light.skyAmbient.g, light.skyAmbient.b};
    ground_ = {light.groundAmbient.r, light.groundAmbient.g, light.groundAmbient.b};
    ++lightVersion_;
    if (current_ != nullptr) Use(*current_);
}

// Sets all the state a draw depends on, switching each option on or off explicitly, because GL
// state lasts from one draw to the next. A new option needs both branches too, or it would leak
// into later draws.
void RenderDevice::Apply(const DrawState& s) {
    Program& p = s.texture ? textured_ : plain_;
    Use(p);
    glUniformMatrix4fv(p.uModel, 1, GL_FALSE, glm::value_ptr(s.model));
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale. With x
    // scaled by 2, the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the surface
    // direction (1, -1, 0), which becomes (2, -1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(s.model)));
    glUniformMatrix3fv(p.uNormalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(p.uColor, s.color.r, s.color.g, s.color.b, s.color.a);
    glUniform4f(p.uEmission, s.emission.r, s.emission.g, s.emission.b, s.emission.a);
    glUniform1i(p.uLit, s.lit ? 1 : 0);
    if (s.texture) {
        glUniform4f(p.uTexST, s.textureST.x, s.textureST.y, s.textureST.z, s.textureST.w);
        glBindTexture(GL_TEXTURE_2D, TextureFor(s.texture));
    }
    if (s.depthTest) {
        glEnable(GL_DEPTH_TEST);
        // Equal depth passes, so geometry drawn again at exactly the same depth still shows.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
    if (s.cull) {
        glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_CULL_FACE);
    }
    if (s.decal) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Negative values move the depth closer. The first scales with the polygon's slope in
        // depth, so a surface facing the camera squarely is moved by the second alone.
        glPolygonOffset(-1.0f, -4.0f);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    switch (s.blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Transparent:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that an opaque picture stays opaque: 0.5 drawn over 1
            // gives 0.5 + 1 * 0.5 = 1, while the colour factors would give 0.25 + 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds the colour weighted by its alpha and leaves the alpha already in the
            // framebuffer as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

unsigned RenderDevice::TextureFor(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return whiteTexture_;
    // A first lookup creates an entry with id 0, which marks it as having no GL texture yet. The
    // entry holds only a weak pointer, so it does not keep the texture alive.
    GpuTexture& gpu = textures_[texture->id()];
    if (gpu.id == 0) {
        glGenTextures(1, &gpu.id);
        gpu.source = texture;
        ++copiesMade_;
    }
    // Without pixels to read, for instance after DropPixels below, the GPU copy is kept as it is.
    if (gpu.version != texture->version() && texture->hasPixels()) {
        // The smaller levels are made here, not by glGenerateMipmap: a software renderer makes them
        // by drawing each one, and the first time it compiles the drawing for it (over a tenth of a
        // second, more than a whole first frame); for a big glyph atlas the drawing alone costs as much.
        const bool fresh = gpu.version == 0;
        gpu.version = texture->version();
        glBindTexture(GL_TEXTURE_2D, gpu.id);
        // Rows are tightly packed. At the default alignment of 4, a one-byte-a-pixel row 5 pixels
        // wide would be read as 8 bytes long and the image would come out skewed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (texture->format() == TextureFormat::Alpha8) {
            // One byte a pixel, sampled as white with that alpha: a quarter of the memory and upload.
            UploadLevels(*texture, GL_R8, GL_RED, 1, fresh);
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        } else {
            UploadLevels(*texture, GL_RGBA8, GL_RGBA, 4, fresh);
        }
        // Must come after UploadLevels, which reads these pixels. Wrap and filter below are set
        // only along with an upload, so a change to them shows when the version next changes.
        if (!texture->keepPixels) texture->DropPixels();
        const GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture->filter ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture->filter ? GL_LINEAR : GL_NEAREST);
    }
    return gpu.id;
}

// Interleaves the mesh's separate arrays into GpuVertex. Where normals, colours or uv run short,
// the vertex keeps its defaults: normal up, white, uv 0.
void RenderDevice::Upload(GpuMesh& gpu, const Mesh& mesh) {
    std::vector<GpuVertex> vertices(mesh.vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        GpuVertex& v = vertices[i];
        v.position = mesh.vertices[i];
        if (i < mesh.normals.size()) v.normal = mesh.normals[i];
        if (i < mesh.colors.size()) v.color = mesh.colors[i].ToVector4();
        if (i < mesh.uv.size()) v.uv = mesh.uv[i];
    }
    // Bound first, because both the index buffer binding and the attribute layout are stored in
    // it.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(std::uint32_t)),
                 mesh.triangles.data(), GL_STATIC_DRAW);
    SetupVertexLayout();
    gpu.version = mesh.version();
    gpu.bounds = mesh.bounds();
}

// The mesh must not be null. The reference points into the map entry: adding other meshes does not
// move it, but CollectGarbage or Shutdown may remove it.
const Bounds& RenderDevice::LocalBounds(const std::shared_ptr<Mesh>& mesh) { return MeshFor(mesh).bounds; }

RenderDevice::GpuMesh& RenderDevice::MeshFor(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& gpu = meshes_[mesh->id()];
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        gpu.source = mesh;
        ++copiesMade_;
    }
    if (gpu.version != mesh->version()) Upload(gpu, *mesh);
    return gpu;
}

void RenderDevice::DrawMesh(const std::shared_ptr<Mesh>& mesh, std::size_t subMesh, const DrawState& state) {
    if (!mesh || mesh->triangles.empty()) return;
    const SubMesh range = mesh->GetSubMesh(subMesh);
    if (range.indexCount == 0) return;
    GpuMesh& gpu = MeshFor(mesh);
    Apply(state);
    glBindVertexArray(gpu.vao);
    // With an index buffer bound, the last argument is a byte offset into it, not a pointer: a
    // sub-mesh starting at index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(range.indexStart) * sizeof(std::uint32_t)));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(range.indexCount / 3);
}

void RenderDevice::DrawTriangles(const std::vector<GpuVertex>& vertices, const std::vector<std::uint32_t>& indices,
                                 const DrawState& state) {
    if (vertices.empty() || indices.empty()) return;
    Apply(state);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    // glBufferData gives the buffer new storage on each call, so data still being used by an
    // earlier draw is not overwritten.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(indices.size() / 3);
}

bool RenderDevice::ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) {
    // On either failure `rgba` is left untouched, since it is resized only after the read has
    // succeeded. Call this before the buffers are swapped, as the back buffer's contents are
    // undefined afterwards.
    if (width <= 0 || height <= 0) return false;
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(width) * height * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // OpenGL's rows start at the bottom; image files start at the top.
    rgba.resize(raw.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With a height of 3, output row 0 comes from raw row 2, row 1 from row 1 and row 2 from
        // row 0.
        std::copy_n(raw.data() + static_cast<std::size_t>(height - 1 - y) * row, row, rgba.data() + y * row);
    }
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window is opaque
    return true;
}

void RenderDevice::CollectGarbage() {
    copiesMade_ = 0;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            // The GL names must be freed before the entry is erased, as they are stored nowhere
            // else. erase returns the next entry, so the loop steps forward itself only when it
            // keeps one.
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace hunt
