#pragma once

#include <string>

namespace quill {

/// Opens what this edition has for money: one of the three cashiers, or the chip store. A table passes
/// (true, false, its room id).
void OpenCashier(bool isFromGameIn = false, bool isLobby = true, const std::string& tbcode = {});

}  // namespace quill
