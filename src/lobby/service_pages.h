#pragma once

// The account's pages, as the lobby and its lists open them.

#include "engine/node.h"

namespace quill::service_pages {

/// Shows a cashier button, or the group that holds it, as the login reply says. The store edition always
/// has it, and calls it the store.
void OfferCashier(const NodeArg& button);

void OpenCashier();
void OpenMail();
void OpenSettings();
void OpenRecords();
void OpenHistory();
void OpenJackpots();
void OpenBonus();
void OpenTutorial();

}  // namespace quill::service_pages
