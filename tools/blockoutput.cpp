#include "tools/blockoutput.h"

#include "tools/inputoutput.h"

#include <cerrno>

namespace evaltool {

BlockOutput::BlockOutput(int descriptor)
    : descriptor_(descriptor)
{
    pending_.reserve(BlockSize + 4096);
}

void BlockOutput::flush()
{
    if (error_ == 0 && !pending_.empty() && !WriteAll(descriptor_, pending_))
        error_ = errno;
    pending_.clear();
}

} // namespace evaltool
