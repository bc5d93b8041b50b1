#pragma once

// The account's pages, as the lobby and its lists open them.

namespace quill::service_pages {

/// By the login reply's flag; the store edition always has its store.
bool HasCashier();

void OpenCashier();
void OpenMail();
void OpenSettings();
void OpenRecords();
void OpenHistory();
void OpenJackpots();
void OpenBonus();
void OpenTutorial();

}  // namespace quill::service_pages
