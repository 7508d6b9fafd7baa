/*
 * Hands the standard descriptors to runCli, whose result becomes the exit status.
 */
#include <unistd.h>

#include "cli/cli.h"

int main(int argc, char** argv) {
    vq::cli::FdSource in(STDIN_FILENO);
    vq::cli::FdSink out(STDOUT_FILENO), err(STDERR_FILENO);
    return vq::cli::runCli(argc, argv, in, out, err);
}
