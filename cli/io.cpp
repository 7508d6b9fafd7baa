#include "cli/io.h"

#include <unistd.h>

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

int FdSink::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

ByteSource::Result StreamSource::read(char* into, std::size_t room) {
    in_.read(into, static_cast<std::streamsize>(room));
    const auto n = static_cast<std::size_t>(in_.gcount());
    if (in_.bad()) return {0, EIO};
    return {n, 0};
}

int StreamSink::write(std::string_view bytes) {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out_.flush();
    return out_ ? 0 : EIO;
}

bool LineReader::next(std::string_view& line) {
    for (;;) {
        const char* start = buffer_.data() + begin_;
        const std::size_t held = buffer_.size() - begin_;
        if (const void* lf = std::memchr(start, '\n', held)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
            line = std::string_view(start, length);
            begin_ += length + 1;
            return true;
        }
        if (ended_) {
            if (held == 0) return false;
            line = std::string_view(start, held);  // a last line without its LF
            begin_ = buffer_.size();
            return true;
        }
        // Keep the unfinished line and read the next chunk behind it.
        buffer_.erase(0, begin_);
        begin_ = 0;
        const std::size_t old = buffer_.size();
        buffer_.resize(old + kChunk);
        const ByteSource::Result r = source_.read(buffer_.data() + old, kChunk);
        buffer_.resize(old + r.size);
        if (r.error != 0) {
            error_ = r.error;
            ended_ = true;
            buffer_.clear();  // a line cut by the failure is not a line
            return false;
        }
        if (r.size == 0) ended_ = true;
    }
}

void OutputBuffer::makeRoom(std::size_t n) {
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
