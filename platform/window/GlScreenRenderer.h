#pragma once

#include <GL/glew.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/TextScreen.h"
#include "platform/window/SoftwareRenderer.h"

namespace xuhopsi {

// One texel per cell for the drawing shader: code, foreground, background, blink (0/255).
using CellTexels = std::array<std::uint8_t, ScreenPicture::kRows * ScreenPicture::kColumns * 4>;
// Fills the texels from a picture; tells whether any cell blinks.
bool cellTexelsOf(const ScreenPicture& picture, CellTexels& texels);

// Draws the text screen with OpenGL into a 640x400 framebuffer object and shows it from
// there. Needs the window's GL context current and GLEW started.
class GlScreenRenderer {
 public:
  // False when the driver cannot draw the screen; `error` then says why.
  bool start(std::string& error);
  // Frees the GL objects; the context must still exist.
  void stop();

  // Draws the cells into the framebuffer object (or straight into the back buffer when
  // the driver has no framebuffer objects).
  void draw(const CellTexels& texels, const ScreenPicture& picture, BlinkPhase phase);
  // Puts the drawn screen into the window's back buffer, scaled to its size.
  void show(int windowWidth, int windowHeight);

 private:
  void drawCells(const ScreenPicture& picture, BlinkPhase phase);

  bool framebufferObjects_ = false;
  bool started_ = false;
  GLuint program_ = 0;
  GLuint fontTexture_ = 0;
  GLuint paletteTexture_ = 0;
  GLuint cellTexture_ = 0;
  GLuint screenTexture_ = 0;
  GLuint framebuffer_ = 0;
  GLint textVisibleUniform_ = -1;
  GLint cursorUniform_ = -1;
  bool drawnBefore_ = false;
  CellTexels drawnTexels_{};
  ScreenPicture lastPicture_{};
  BlinkPhase lastPhase_{};
};

}  // namespace xuhopsi
