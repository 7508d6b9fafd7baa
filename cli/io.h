#pragma once
// Where the companion's bytes come from and go: the standard descriptors in the program, strings or
// iostreams in tests. Every failure carries its errno value, so that "No space left on device"
// reaches the user instead of a silent success.

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "cli/utf8.h"

namespace vq::cli {

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    struct Result {
        std::size_t size = 0;  // 0 with no error: the end
        int error = 0;         // an errno value
    };
    virtual Result read(char* into, std::size_t room) = 0;
    // Whether a read now would wait for input still to come (a terminal, or a pipe with nothing
    // in it yet); a file never does.
    virtual bool wouldWait() { return false; }
};

class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // Writes all of it; returns 0 or an errno value.
    virtual int write(std::string_view bytes) = 0;
};

// A descriptor, read and written with the system calls themselves (a signal's EINTR is retried).
class FdSource final : public ByteSource {
  public:
    explicit FdSource(int fd) : fd_(fd) {}
    Result read(char* into, std::size_t room) override;
    bool wouldWait() override;

  private:
    int fd_;
    int regularFile_ = -1;  // not yet known
};

class FdSink final : public ByteSink {
  public:
    explicit FdSink(int fd) : fd_(fd) {}
    int write(std::string_view bytes) override;

  private:
    int fd_;
};

// iostreams, for tests and callers that have them; a failed stream reports EIO.
class StreamSource final : public ByteSource {
  public:
    explicit StreamSource(std::istream& in) : in_(in) {}
    Result read(char* into, std::size_t room) override;

  private:
    std::istream& in_;
};

class StreamSink final : public ByteSink {
  public:
    explicit StreamSink(std::ostream& out) : out_(out) {}
    int write(std::string_view bytes) override;

  private:
    std::ostream& out_;
};

class OutputBuffer;

// The lines of a source, without their LF (a CR before it is left for the caller). Holds one
// chunk and the line that runs over it, so memory stays flat however long the input. A byte order
// mark in front of the first line (as some editors save UTF-8) is not part of it.
// Given the output, it writes what that holds before it waits for more input: a person typing
// lines, or a program that writes one and waits for its answer, gets each answer at once, while
// input that is all there (a file) is answered in large writes.
class LineReader {
  public:
    explicit LineReader(ByteSource& source, OutputBuffer* answers = nullptr) : source_(source), answers_(answers) {}
    // The next line, or false at the end or on a read error (then error() is set).
    bool next(std::string_view& line);
    int error() const { return error_; }

  private:
    bool nextLine(std::string_view& line);
    bool first_ = true;
    static constexpr std::size_t kChunk = 1 << 16;
    ByteSource& source_;
    OutputBuffer* answers_;
    std::unique_ptr<char[]> buffer_;  // not cleared: read() fills what is used
    std::size_t capacity_ = 0;
    std::size_t begin_ = 0;  // start of the unread part
    std::size_t end_ = 0;    // end of what was read
    bool ended_ = false;
    int error_ = 0;
};

// Collects output and hands it to the sink in large pieces. After a failed write, further output
// is dropped and error() tells why.
class OutputBuffer {
  public:
    explicit OutputBuffer(ByteSink& sink) : sink_(sink), data_(new char[kSize + kSlack]) {}
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // Room for at least n bytes at cursor(); n may exceed the buffer, which then grows.
    char* room(std::size_t n) {
        if (used_ + n > capacity_) makeRoom(n);
        return data_.get() + used_;
    }
    void advance(char* end) { used_ = static_cast<std::size_t>(end - data_.get()); }

    void bytes(std::string_view b) {
        char* w = room(b.size());
        for (char c : b) *w++ = c;
        advance(w);
    }
    void byte(char c) { *room(1) = c, ++used_; }
    void utf8(std::u16string_view text) { advance(writeUtf8(room(utf8Room(text.size())), text)); }

    // Writes what is held; returns the first error so far.
    int flush();
    int error() const { return error_; }

  private:
    static constexpr std::size_t kSize = 1 << 16;  // a pipe's buffer; larger costs page faults, not calls
    static constexpr std::size_t kSlack = 4096;
    void makeRoom(std::size_t n);

    ByteSink& sink_;
    std::unique_ptr<char[]> data_;
    std::size_t capacity_ = kSize + kSlack;
    std::size_t used_ = 0;
    int error_ = 0;
};

}  // namespace vq::cli
