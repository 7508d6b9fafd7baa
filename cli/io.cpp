/*
 * Moves bytes between descriptors or iostreams and the line-based code above them. LineReader cuts
 * what a ByteSource delivers into lines, and OutputBuffer gathers answers for a ByteSink. The two
 * meet where the reader flushes the answers before a read that would wait. Errors travel as errno
 * values and stay set in the reader and the buffer once they occur.
 */
#include "cli/io.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

namespace vq::cli {

ByteSource::Result FdSource::read(char* into, std::size_t room) {
    for (;;) {
        const ssize_t n = ::read(fd_, into, room);
        if (n >= 0) return {static_cast<std::size_t>(n), 0};
        if (errno != EINTR) return {0, errno};
    }
}

bool FdSource::wouldWait() {
    if (regularFile_ < 0) {
        struct stat st {};
        regularFile_ = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
    }
    if (regularFile_ == 1) return false;
    pollfd p{fd_, POLLIN, 0};
    // With a zero timeout, 0 means nothing is ready yet. End of input, a hangup or a failed poll
    // gives nonzero, so the caller goes straight to read().
    return ::poll(&p, 1, 0) == 0;
}

int FdSink::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A pipe may take only part of the bytes; the loop sends the rest.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

ByteSource::Result StreamSource::read(char* into, std::size_t room) {
    in_.read(into, static_cast<std::streamsize>(room));
    const auto n = static_cast<std::size_t>(in_.gcount());
    // A short last read sets eofbit and failbit but not badbit, so its bytes still count.
    if (in_.bad()) return {0, EIO};
    return {n, 0};
}

int StreamSink::write(std::string_view bytes) {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out_.flush();
    return out_ ? 0 : EIO;
}

bool LineReader::next(std::string_view& line) {
    if (!nextLine(line)) return false;
    if (first_ && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    first_ = false;
    return true;
}

// The returned view points into buffer_ and holds only until the next call, which may move or
// replace those bytes.
bool LineReader::nextLine(std::string_view& line) {
    for (;;) {
        const char* start = buffer_.get() + begin_;
        const std::size_t held = end_ - begin_;
        if (const void* lf = held ? std::memchr(start, '\n', held) : nullptr) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
            line = std::string_view(start, length);
            begin_ += length + 1;
            return true;
        }
        if (ended_) {
            if (held == 0) return false;
            line = std::string_view(start, held);  // a last line without its LF
            begin_ = end_;
            return true;
        }
        // Keep the unfinished line and read the next chunk behind it; a line longer than the
        // buffer makes it grow.
        if (held + kChunk > capacity_) {
            // From empty this gives 65536; with 10 bytes held, 10 + 65536 no longer fits, so it
            // doubles to 131072.
            const std::size_t capacity = std::max(2 * capacity_, held + kChunk);
            std::unique_ptr<char[]> larger(new char[capacity]);
            if (held) std::memcpy(larger.get(), start, held);
            buffer_ = std::move(larger);
            capacity_ = capacity;
        } else if (held) {
            std::memmove(buffer_.get(), start, held);
        }
        begin_ = 0;
        end_ = held;
        if (answers_ != nullptr && source_.wouldWait()) answers_->flush();
        const ByteSource::Result r = source_.read(buffer_.get() + end_, capacity_ - end_);
        if (r.error != 0) {
            error_ = r.error;
            ended_ = true;
            end_ = 0;  // a line cut by the failure is not a line
            return false;
        }
        end_ += r.size;
        // Go round once more, so that an unfinished last line is still returned.
        if (r.size == 0) ended_ = true;
    }
}

void OutputBuffer::makeRoom(std::size_t n) {
    // Flushing empties the buffer even after an error, so growing has nothing to copy.
    flush();
    if (n > capacity_) {
        data_.reset(new char[n]);
        capacity_ = n;
    }
}

int OutputBuffer::flush() {
    if (used_ != 0 && error_ == 0) error_ = sink_.write(std::string_view(data_.get(), used_));
    used_ = 0;
    return error_;
}

}  // namespace vq::cli
