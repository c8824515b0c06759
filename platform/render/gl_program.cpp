/*
 * Turns a vertex and a fragment source into one linked GL program. Both sources take the same
 * compile step, and compiling and linking report through one status check that deletes the failed
 * object and throws the driver's log. A constructed object therefore holds a linked program, which
 * the destructor deletes.
 */
#include "platform/render/gl_program.h"

#include "platform/render/gl_context.h"

namespace render {

namespace {

/// Throws with the driver's log, after deleting the object, when its status is not GL_TRUE.
/// The query functions are the shader's or the program's pair.
void Check(GLuint id, GLenum status, void (*getIv)(GLuint, GLenum, GLint*),
           void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*), void (*destroy)(GLuint),
           const char* what) {
  GLint ok = 0;
  getIv(id, status, &ok);
  if (ok) return;
  char log[2048] = {};
  getLog(id, sizeof log, nullptr, log);
  destroy(id);
  throw RenderError(std::string("render: ") + what + ": " + log);
}

GLuint Compile(GLenum kind, std::string source, bool es) {
  const std::string esLine = "#version 300 es";
  // Searching backwards from position 0 tests the start of the text alone, so a source with
  // anything before its version line keeps it unchanged.
  if (!es && source.rfind(esLine, 0) == 0) source.replace(0, esLine.size(), "#version 330 core");
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader,
        "shader does not compile");
  return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource, bool es) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, es);
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, es);
  } catch (...) {
    // A constructor that throws runs no destructor, so the vertex shader must be deleted here.
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  // Attribute locations take effect at the next link, so they are bound first; MeshSet feeds the
  // same 0 and 1.
  glBindAttribLocation(id_, 0, "aPosition");
  glBindAttribLocation(id_, 1, "aNormal");
  glLinkProgram(id_);
  // Attached shaders are only marked for deletion and go with the program, so a failed link leaks
  // neither.
  glDeleteShader(vs);
  glDeleteShader(fs);
  Check(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram,
        "shaders do not link");
}

GlProgram::~GlProgram() {
  glDeleteProgram(id_);
}

}  // namespace render
