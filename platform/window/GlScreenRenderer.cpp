/*
 * Draws the text screen with a fragment shader that looks up each pixel's cell, glyph bit and
 * colour in three textures. start() must succeed first; then cellTexelsOf packs a picture into
 * texels, draw() uploads them and repaints the rows that changed, and show() copies the result to
 * the window. The state of the last draw is kept in drawn_ and drawnTexels_, which upToDate() and
 * the next draw() compare against. Without framebuffer objects, draw() only uploads and records,
 * and show() does the drawing.
 */
#include "platform/window/GlScreenRenderer.h"

#include <cstring>
#include <vector>

#include "platform/render/CodePage437Font.h"
#include "platform/render/TextPalette.h"

namespace xuhopsi {

// Foreground and background are stored as plain palette numbers. The shader reads them as
// fractions of 255 and rounds them back, so 14 arrives as 14/255 and becomes 14 again.
bool cellTexelsOf(const ScreenPicture& picture, CellTexels& texels) {
  std::uint8_t anyBlink = 0;
  std::uint8_t* out = texels.data();
  for (const Cell& cell : picture.cells) {
    const auto attribute = cell.attribute;
    const auto blink = static_cast<std::uint8_t>(attribute & 0x80);
    out[0] = cell.code;
    out[1] = static_cast<std::uint8_t>(attribute & 15);
    out[2] = static_cast<std::uint8_t>((attribute >> 4) & 7);
    out[3] = blink ? 255 : 0;
    anyBlink |= blink;
    out += 4;
  }
  return anyBlink != 0;
}

namespace {

// Each fragment finds its cell, the glyph bit and the palette entry; all lookups hit
// texel centres, so the result is exact.
constexpr const char* kFragmentShader = R"(#version 120
uniform sampler2D cells;
uniform sampler2D font;
uniform sampler2D palette;
uniform float textVisible;
uniform vec3 cursor;  // column and row from 0, and 1 when the cursor line shows
void main() {
  vec2 p = floor(gl_FragCoord.xy);
  float y = 399.0 - p.y;
  float column = floor(p.x / 8.0);
  float row = floor(y / 16.0);
  vec4 cell = texture2D(cells, vec2((column + 0.5) / 80.0, (row + 0.5) / 25.0));
  float code = floor(cell.r * 255.0 + 0.5);
  float gx = p.x - column * 8.0;
  float gy = y - row * 16.0;
  float bit = texture2D(font, vec2((code * 8.0 + gx + 0.5) / 2048.0, (gy + 0.5) / 16.0)).r;
  bool lit = bit > 0.5 && (cell.a < 0.5 || textVisible > 0.5);
  if (cursor.z > 0.5 && column == cursor.x && row == cursor.y && gy >= 14.0) lit = true;
  float colour = floor((lit ? cell.g : cell.b) * 255.0 + 0.5);
  gl_FragColor = texture2D(palette, vec2((colour + 0.5) / 16.0, 0.5));
}
)";

// Returns 0, which is never a valid program name, when compiling or linking fails. Only a fragment
// shader is attached, so vertices pass through the fixed-function stage, and fullQuad() covers the
// viewport as long as the matrices are the identity.
GLuint compileProgram(std::string& error) {
  const GLuint shader = glCreateShader(GL_FRAGMENT_SHADER);
  glShaderSource(shader, 1, &kFragmentShader, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("the screen shader does not compile: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, shader);
  glLinkProgram(program);
  // The program still holds the shader, so GL frees it only when the program is deleted.
  glDeleteShader(shader);
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "the screen shader does not link";
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

// Null data only allocates the storage, as for the cell texture that draw() fills later. The new
// texture stays bound to the active unit.
GLuint nearestTexture(GLint internalFormat, GLsizei width, GLsizei height, GLenum format,
                      const void* data) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // There are no mipmaps, and the default minifying filter needs them. Nearest filtering also
  // keeps codes and palette numbers from being mixed with their neighbours.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, data);
  return texture;
}

// The corners span the whole viewport; draw() limits what is really painted with the scissor.
void fullQuad() {
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(-1, -1);
  glTexCoord2f(1, 0);
  glVertex2f(1, -1);
  glTexCoord2f(1, 1);
  glVertex2f(1, 1);
  glTexCoord2f(0, 1);
  glVertex2f(-1, 1);
  glEnd();
}

}  // namespace

bool GlScreenRenderer::start(std::string& error) {
  if (!GLEW_VERSION_2_0) {
    error = "the OpenGL driver offers no shaders (OpenGL 2.0)";
    return false;
  }
  framebufferObjects_ = GLEW_VERSION_3_0 || GLEW_ARB_framebuffer_object;
  program_ = compileProgram(error);
  if (!program_) return false;

  // The font as one row of 256 glyphs, one luminance byte per pixel.
  std::vector<std::uint8_t> fontPixels(kGlyphCount * kGlyphWidth * kGlyphHeight);
  // Pixel row y of all glyphs lies together, 2048 bytes long: code 65, y 2, x 3 lands at 2 * 2048
  // + 65 * 8 + 3 = 4619.
  for (int code = 0; code < kGlyphCount; ++code)
    for (int y = 0; y < kGlyphHeight; ++y)
      for (int x = 0; x < kGlyphWidth; ++x)
        fontPixels[static_cast<std::size_t>(y * kGlyphCount * kGlyphWidth + code * kGlyphWidth +
                                            x)] = glyphPixel(code, y, x) ? 255 : 0;
  fontTexture_ = nearestTexture(GL_LUMINANCE8, kGlyphCount * kGlyphWidth, kGlyphHeight,
                                GL_LUMINANCE, fontPixels.data());
  paletteTexture_ = nearestTexture(GL_RGB8, 16, 1, GL_RGB, kTextPalette.data());
  cellTexture_ =
      nearestTexture(GL_RGBA8, ScreenPicture::kColumns, ScreenPicture::kRows, GL_RGBA, nullptr);

  // glUniform1i acts on the program in use, so it must be current here. Units 0, 1 and 2 must
  // match the ones drawCells() binds.
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "cells"), 0);
  glUniform1i(glGetUniformLocation(program_, "font"), 1);
  glUniform1i(glGetUniformLocation(program_, "palette"), 2);
  textVisibleUniform_ = glGetUniformLocation(program_, "textVisible");
  cursorUniform_ = glGetUniformLocation(program_, "cursor");
  glUseProgram(0);

  if (framebufferObjects_) {
    screenTexture_ = nearestTexture(GL_RGB8, kScreenWidth, kScreenHeight, GL_RGB, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screenTexture_, 0);
    // An incomplete framebuffer turns the flag off again, and drawing falls back to the path
    // without one.
    framebufferObjects_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  // Depth tests, blending or dithering could drop or alter pixels that must match the palette
  // exactly.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_DITHER);
  started_ = true;
  return true;
}

// A second call, or one after a failed start(), does nothing. Textures never made have the name 0,
// which glDeleteTextures ignores.
void GlScreenRenderer::stop() {
  if (!started_) return;
  started_ = false;
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  const GLuint textures[] = {fontTexture_, paletteTexture_, cellTexture_, screenTexture_};
  glDeleteTextures(4, textures);
  glDeleteProgram(program_);
}

// A phase change counts only if it shows: with no blinking cell and no cursor, a turned phase
// leaves the drawn screen valid and no redraw is needed.
bool GlScreenRenderer::upToDate(std::uint64_t version, BlinkPhase phase) const {
  if (!drawnBefore_ || version != drawn_.version) return false;
  // The same version: the same cursor visibility as drawn.
  const bool textBlinkTurned = drawn_.anyBlink && phase.textVisible != drawn_.phase.textVisible;
  const bool cursorBlinkTurned =
      drawn_.cursorVisible && phase.cursorVisible != drawn_.phase.cursorVisible;
  return !textBlinkTurned && !cursorBlinkTurned;
}

void GlScreenRenderer::draw(const CellTexels& texels, bool anyBlink, const ScreenPicture& picture,
                            BlinkPhase phase) {
  constexpr std::size_t kRowBytes = ScreenPicture::kColumns * 4;
  // Only rows that can look different are drawn again: most frames change a few cells.
  std::array<bool, ScreenPicture::kRows> dirty{};
  // Everything down to the assignment of drawn_ compares the new picture with the previous one, so
  // drawn_ must not be updated earlier.
  const bool blinkTurned = phase.textVisible != drawn_.phase.textVisible;
  bool cellsChanged = !drawnBefore_;
  for (int row = 0; row < ScreenPicture::kRows; ++row) {
    const std::uint8_t* now = texels.data() + row * kRowBytes;
    const bool changed =
        !drawnBefore_ || std::memcmp(now, drawnTexels_.data() + row * kRowBytes, kRowBytes) != 0;
    cellsChanged |= changed;
    bool blinks = false;
    // Byte 3 of each texel is its blink flag. A row with unchanged cells needs redrawing only if
    // the text phase turned and one of its cells blinks.
    for (std::size_t i = 3; i < kRowBytes && blinkTurned && !blinks; i += 4) blinks = now[i] != 0;
    dirty[static_cast<std::size_t>(row)] = changed || blinks;
  }
  const bool cursorWas = drawn_.cursorVisible && drawn_.phase.cursorVisible;
  const bool cursorIs = picture.cursorVisible && phase.cursorVisible;
  if (cursorWas != cursorIs || drawn_.cursorRow != picture.cursorRow ||
      drawn_.cursorColumn != picture.cursorColumn) {
    // The old row is redrawn to remove the cursor line and the new one to add it: a visible cursor
    // moving from row 3 to row 5 marks indices 2 and 4.
    if (cursorWas) dirty[static_cast<std::size_t>(drawn_.cursorRow - 1)] = true;
    if (cursorIs) dirty[static_cast<std::size_t>(picture.cursorRow - 1)] = true;
  }

  // drawnTexels_ has to mirror the texture, since the next comparison decides from it whether an
  // upload can be skipped.
  if (cellsChanged) {
    glBindTexture(GL_TEXTURE_2D, cellTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, ScreenPicture::kColumns, ScreenPicture::kRows, GL_RGBA,
                    GL_UNSIGNED_BYTE, texels.data());
    drawnTexels_ = texels;
  }
  drawnBefore_ = true;
  // Set before any drawing, because drawCells() takes the cursor and phase from it, here and later
  // in show().
  drawn_ = {picture.version,      anyBlink, picture.cursorVisible, picture.cursorRow,
            picture.cursorColumn, phase};
  if (!framebufferObjects_) return;  // drawn in show() straight into the back buffer
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glEnable(GL_SCISSOR_TEST);
  for (int top = 0; top < ScreenPicture::kRows;) {
    if (!dirty[static_cast<std::size_t>(top)]) {
      ++top;
      continue;
    }
    // Adjacent dirty rows are joined into one run, so a fully changed screen costs a single quad.
    int bottom = top;
    while (bottom + 1 < ScreenPicture::kRows && dirty[static_cast<std::size_t>(bottom + 1)])
      ++bottom;
    // GL counts from the bottom edge: rows 3 to 5 (from 0) give y = 400 - 6 * 16 = 304 and a
    // height of 48.
    glScissor(0, kScreenHeight - (bottom + 1) * kGlyphHeight, kScreenWidth,
              (bottom - top + 1) * kGlyphHeight);
    drawCells(drawn_);
    top = bottom + 1;
  }
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlScreenRenderer::drawCells(const Drawn& drawn) {
  // The shader works out the cell from the fragment's position, so the viewport must start at 0,0
  // and measure 640 by 400.
  glViewport(0, 0, kScreenWidth, kScreenHeight);
  glUseProgram(program_);
  glUniform1f(textVisibleUniform_, drawn.phase.textVisible ? 1.0f : 0.0f);
  const bool cursorShown = drawn.cursorVisible && drawn.phase.cursorVisible;
  // The picture counts cursor positions from 1, the shader from 0.
  glUniform3f(cursorUniform_, static_cast<float>(drawn.cursorColumn - 1),
              static_cast<float>(drawn.cursorRow - 1), cursorShown ? 1.0f : 0.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, cellTexture_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, paletteTexture_);
  // Unit 0 is made active again because draw() binds the cell texture for its upload on whichever
  // unit is active.
  glActiveTexture(GL_TEXTURE0);
  fullQuad();
  glUseProgram(0);
}

void GlScreenRenderer::show(int windowWidth, int windowHeight) {
  if (!framebufferObjects_) {
    // Without a framebuffer object the cells are drawn again for every showing.
    drawCells(drawn_);
    return;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Both buffers have their origin at the bottom left, so no flip is needed, and nearest filtering
  // creates no colours in between when scaling.
  glBlitFramebuffer(0, 0, kScreenWidth, kScreenHeight, 0, 0, windowWidth, windowHeight,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Binding GL_FRAMEBUFFER resets the read and draw targets together.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace xuhopsi
