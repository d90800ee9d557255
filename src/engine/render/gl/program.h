#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/gl/objects.h"

namespace engine::inline render::gl {

/// A linked pair of shaders.
class Program {
public:
    /// Both stages start with `prelude`. The samplers get texture units in the order given.
    Program(std::string_view prelude, std::string_view vertex, std::string_view fragment,
            std::initializer_list<const char*> samplers = {});
    ~Program() { glDeleteProgram(id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id); }
    /// These are for the program in use.
    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, glm::ivec4 value) const { glUniform4iv(Find(name), 1, &value.x); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, false, &value[0].x); }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(id, name); }

    GLuint id = glCreateProgram();
};

}
