#include "AListModule.h"

namespace AListModule {

void SetListLangage()
{
}

} // namespace AListModule
