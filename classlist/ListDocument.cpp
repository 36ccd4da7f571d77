#include "ListDocument.h"

namespace ListDocument {

State& state()
{
    static State s;
    return s;
}

void reset()
{
    state() = State();
}

} // namespace ListDocument
