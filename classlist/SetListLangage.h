#pragma once

namespace classlist {

// The class-list program's texts for SabirBasic::Langage: its module's,
// its commands' and its dialogs'.
namespace AListModule {

void SetListLangage();

} // namespace AListModule

} // namespace classlist
