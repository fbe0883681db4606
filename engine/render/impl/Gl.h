#pragma once
// OpenGL 3.3 core entry points. The GL dispatch library exports every core function, so they are
// called directly; the context comes from SDL (GLX under X11, EGL offscreen).
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
