#pragma once

#include <GL/glew.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/TextScreen.h"
#include "platform/render/SoftwareRenderer.h"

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
  // `anyBlink`: whether a cell of `texels` blinks.
  void draw(const CellTexels& texels, bool anyBlink, const ScreenPicture& picture,
            BlinkPhase phase);
  // Whether what was drawn last still shows the picture of `version` in `phase`: the same
  // version, and no blink that shows on it has turned.
  bool upToDate(std::uint64_t version, BlinkPhase phase) const;
  // What was drawn last: its version, and whether blinking text or the cursor shows on it.
  bool drawnBefore() const { return drawnBefore_; }
  std::uint64_t drawnVersion() const { return drawn_.version; }
  bool textBlinks() const { return drawn_.anyBlink; }
  bool cursorShown() const { return drawn_.cursorVisible; }
  // Puts the drawn screen into the window's back buffer, scaled to its size.
  void show(int windowWidth, int windowHeight);

 private:
  // What the last draw showed, beside its cells.
  struct Drawn {
    std::uint64_t version = 0;
    bool anyBlink = false;
    bool cursorVisible = false;
    int cursorRow = 1;
    int cursorColumn = 1;
    BlinkPhase phase{};
  };

  void drawCells(const Drawn& drawn);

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
  Drawn drawn_{};
};

}  // namespace xuhopsi
