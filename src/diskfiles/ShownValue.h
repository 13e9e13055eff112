#pragma once

#include "foundation/ShownValue.h"

// The files' messages show the values they quote the one way every message
// does (foundation/ShownValue.h).
namespace diskfiles {

using SystemFunction::CharacterCode;
using SystemFunction::QuotedValue;
using SystemFunction::ShownValue;
using SystemFunction::UnseenKind;

}  // namespace diskfiles
