/*
 * Splits a file descriptor's bytes into text and number items. Each item method skips leading
 * blanks, collects bytes through peek and advance, then takes one separator, so the next call
 * starts at the next item. refill supplies the bytes from one reused buffer, and a fresh Budget
 * for each item caps the bytes its loops take.
 */
#include "InputReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace xuhopsi {

namespace {

bool isBlankOrTab(int c) { return c == ' ' || c == '\t'; }
bool endsItem(int c) { return c == ',' || c == '\r' || c == '\n'; }

// The bytes one item may still examine.
class Budget {
 public:
  bool spend() { return left_ > 0 ? (--left_, true) : false; }

 private:
  std::size_t left_ = InputReader::kLongestItem;
};

// Skips blanks and tabs; false when nothing is left to read.
bool skipToItem(InputReader& in, Budget& budget) {
  while (isBlankOrTab(in.peek()) && budget.spend()) in.advance();
  return !in.atEnd();
}

// One comma, or one line end (CR, LF, CR LF or LF CR).
void consumeSeparator(InputReader& in) {
  const int c = in.peek();
  if (c == ',') {
    in.advance();
  } else if (c == '\r' || c == '\n') {
    in.advance();
    // The peek may refill, so a pair split across two buffers still counts as one line end. CR CR
    // counts as two.
    if (in.peek() == (c == '\r' ? '\n' : '\r')) in.advance();
  }
}

}  // namespace

bool InputReader::refill() {
  if (ended_) return false;
  if (!buffer_) buffer_ = std::make_unique<char[]>(kBufferSize);
  ssize_t got;
  do {
    got = ::read(fd_, buffer_.get(), kBufferSize);
  } while (got < 0 && errno == EINTR);
  const auto* stop =
      got > 0 ? std::memchr(buffer_.get(), 26, static_cast<std::size_t>(got)) : nullptr;
  next_ = 0;
  filled_ = got > 0 ? static_cast<std::size_t>(got) : 0;
  // Bytes before the stop byte still count: with 26 at index 40 of 100 bytes read, filled_ becomes
  // 40 and no later read happens.
  if (stop != nullptr)
    filled_ = static_cast<std::size_t>(static_cast<const char*>(stop) - buffer_.get());
  ended_ = got <= 0 || stop != nullptr;
  return filled_ > 0;
}

bool InputReader::readTextItem(std::string& item) {
  Budget budget;
  item.clear();
  if (!skipToItem(*this, budget)) return false;
  if (peek() == '"') {
    advance();
    for (int c = peek(); c >= 0 && c != '"' && budget.spend(); c = peek()) {
      item += static_cast<char>(c);
      advance();
    }
    if (peek() == '"') advance();
    // What follows the closing quote is dropped up to the separator, so "a,b" x, gives a,b.
    for (int c = peek(); c >= 0 && !endsItem(c) && budget.spend(); c = peek()) advance();
  } else {
    for (int c = peek(); c >= 0 && !endsItem(c) && budget.spend(); c = peek()) {
      item += static_cast<char>(c);
      advance();
    }
    while (!item.empty() && isBlankOrTab(item.back())) item.pop_back();
  }
  consumeSeparator(*this);
  return true;
}

bool InputReader::readNumberItem(std::string& digits) {
  Budget budget;
  digits.clear();
  if (!skipToItem(*this, budget)) return false;
  for (int c = peek(); c >= 0 && !endsItem(c) && !isBlankOrTab(c) && budget.spend(); c = peek()) {
    digits += static_cast<char>(c);
    advance();
  }
  // Blanks after the number are skipped first, so both "12 ,7" and "12 7" give 12 and then 7.
  skipToItem(*this, budget);
  consumeSeparator(*this);
  return true;
}

}  // namespace xuhopsi
