# Turns a PSF1 font of 256 glyphs, 16 rows each, into the C++ glyph table.
# Arguments: FONT (the .psf.gz), OUTPUT (the .cpp), WORK (a folder for the unpacked font).
set(unpacked ${WORK}/font.psf)
execute_process(COMMAND gzip -dc ${FONT} OUTPUT_FILE ${unpacked} RESULT_VARIABLE unpack_result)
if(NOT unpack_result EQUAL 0)
  message(FATAL_ERROR "Cannot unpack ${FONT}")
endif()
file(READ ${unpacked} header LIMIT 4 HEX)
string(SUBSTRING "${header}" 0 4 magic)
string(SUBSTRING "${header}" 4 2 mode)
string(SUBSTRING "${header}" 6 2 height)
math(EXPR mode_bits "0x${mode}")
math(EXPR glyph_rows "0x${height}")
math(EXPR many_glyphs "${mode_bits} & 1")
if(NOT magic STREQUAL "3604" OR NOT glyph_rows EQUAL 16 OR NOT many_glyphs EQUAL 0)
  message(FATAL_ERROR "${FONT} is not a PSF1 font of 256 glyphs 8x16")
endif()
file(READ ${unpacked} glyphs OFFSET 4 LIMIT 4096 HEX)
string(LENGTH "${glyphs}" hex_length)
if(NOT hex_length EQUAL 8192)
  message(FATAL_ERROR "${FONT} is too short")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${glyphs}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}
     "// Generated from ${FONT}.\n#include \"platform/render/CodePage437Font.h\"\n\n"
     "namespace xuhopsi {\n\nconst std::array<std::uint8_t, kGlyphCount * kGlyphHeight> "
     "kCodePage437Font = {\n${bytes}};\n\n}  // namespace xuhopsi\n")
