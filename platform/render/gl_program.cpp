#include "platform/render/gl_program.h"

#include "platform/render/gl_context.h"

namespace render {

namespace {

GLuint Compile(GLenum kind, std::string source, bool es) {
  const std::string esLine = "#version 300 es";
  if (!es && source.rfind(esLine, 0) == 0) source.replace(0, esLine.size(), "#version 330 core");
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw RenderError(std::string("render: shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource, bool es) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, es);
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, es);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glBindAttribLocation(id_, 0, "aPosition");
  glBindAttribLocation(id_, 1, "aNormal");
  glLinkProgram(id_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    glDeleteProgram(id_);
    throw RenderError(std::string("render: shaders do not link: ") + log);
  }
}

GlProgram::~GlProgram() {
  glDeleteProgram(id_);
}

}  // namespace render
