#pragma once
// A linked GLSL program, written in GLSL ES 3.00 ("#version 300 es"); on a desktop context the
// version line becomes "#version 330 core", which accepts the same code.

#include <epoxy/gl.h>

#include <string>

namespace render {

class GlProgram {
 public:
  /// Compiles and links; throws RenderError with the driver's log.
  GlProgram(const std::string& vertexSource, const std::string& fragmentSource, bool es);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace render
