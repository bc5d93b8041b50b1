/*
 * Shows a date in a field and lets the player choose another from a grid of one month. Open starts
 * at the month of the chosen date, the arrows page through ShowMonth, and both a day and the today
 * button end in Pick. mDate is the chosen date and mMonth the month on screen; paging changes only
 * the latter. SetDate does not raise onPicked, so code can set a date without hearing of it as a
 * choice.
 */
#include "services/cashier/date_picker.h"

#include "core/page.h"

namespace quill {
namespace {

namespace chrono = std::chrono;

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

/// Word `index` of a text that lists names with blanks between them.
std::string NameFrom(std::string_view key, std::size_t index) {
  // The text needs a word for each index asked for; at() throws when there are too few.
  return Split(LocManager::GetInstance().GetText(key), ' ').at(index);
}

bool IsInRange(int year) { return year >= kFirstYear && year <= kLastYear; }

}  // namespace

QUILL_SCRIPT(DatePicker)

DatePicker::Date DatePicker::Today() {
  // The seconds already count local time, so cutting them to whole days gives the local date
  // without a time zone.
  return chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(Time::LocalUnix())));
}

std::optional<DatePicker::Date> DatePicker::Parse(std::string_view text) {
  const std::string trimmed = Trim(text);
  // "2001/2/3 04:05" is cut at the blank to "2001/2/3", becomes "2001-2-3" and splits into three
  // parts. Without a blank or a T the whole text is kept.
  const std::vector<std::string> parts =
      Split(Replace(trimmed.substr(0, trimmed.find_first_of(" T")), "/", "-"), '-');
  if (parts.size() != 3) return {};
  // A part that is no number becomes 0, which is refused below as a year, month or day.
  const int year = ParseInt(parts[0]).value_or(0);
  const int month = ParseInt(parts[1]).value_or(0);
  const int day = ParseInt(parts[2]).value_or(0);
  // The calendar's own types would wrap what is far out of range.
  if (parts[0].size() != 4 || !IsInRange(year) || month > 12 || day > 31) return {};
  const Date date = chrono::year(year) / month / day;
  // Catches what the limits above let through, such as day 0 or 30 February.
  return date.ok() ? std::optional(date) : std::nullopt;
}

void DatePicker::SetDate(Date date) {
  mDate = date;
  mDateText->SetText(GetText());
}

std::string DatePicker::Format(Date date) {
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

void DatePicker::Bind(Binder& binder) {
  QUILL_BIND(binder, mField, mDateText, mCalendar, mMonthText, mPreviousButton, mNextButton, mTodayButton,
             mWeekdayTexts, mDayButtons, mDayColor, mChosenDayColor);
}

void DatePicker::OnBound() {
  SetDate(Today());
  OnClick(mField, this, &DatePicker::Open);
  OnClick(
      mCalendar, this, [this] { mCalendar->SetActive(false); }, SoundConfig::CLOSE);
  OnClick(mPreviousButton, this, [this] { ShowMonth(mMonth - chrono::months(1)); });
  OnClick(mNextButton, this, [this] { ShowMonth(mMonth + chrono::months(1)); });
  OnClick(mTodayButton, this, [this] { Pick(Today()); });
  for (std::size_t cell = 0; cell < mDayButtons.size(); ++cell) {
    // The date is worked out at the tap, from the month then shown, so the handlers are wired only
    // once.
    OnClick(mDayButtons[cell], this, [this, cell] { Pick(DateOfCell(cell)); });
  }
}

void DatePicker::Open() {
  for (std::size_t day = 0; day < mWeekdayTexts.size(); ++day) {
    mWeekdayTexts[day]->SetText(NameFrom("KEY_CALENDAR_WEEKDAYS", day));
  }
  ShowMonth(mDate.year() / mDate.month());
  mCalendar->SetActive(true);
}

void DatePicker::ShowMonth(chrono::year_month month) {
  const int year = static_cast<int>(month.year());
  // Paging past either end does nothing and leaves the shown month in place.
  if (!IsInRange(year)) return;
  mMonth = month;
  mMonthText->SetText(
      fmt::format("{} {}", NameFrom("KEY_CALENDAR_MONTHS", static_cast<unsigned>(month.month()) - 1), year));
  for (std::size_t cell = 0; cell < mDayButtons.size(); ++cell) {
    const Date date = DateOfCell(cell);
    Node& day = *mDayButtons[cell]->GetNode();
    // Cells before the first and after the last day of the month keep their place in the grid but
    // are hidden.
    day.SetActive(date.month() == month.month());
    day.Find("Chosen")->SetActive(date == mDate);
    day.Find("Today")->SetActive(date == Today());
    const Ref<Text> number = day.Find("Text")->GetComponent<Text>();
    number->SetText(std::to_string(static_cast<unsigned>(date.day())));
    number->SetColor(date == mDate ? mChosenDayColor : mDayColor);
  }
}

DatePicker::Date DatePicker::DateOfCell(std::size_t cell) const {
  const chrono::sys_days first = mMonth / 1;
  // Goes back to the Monday on or before the first. If the first is a Wednesday, the difference is
  // 2, so cell 0 is the Monday two days earlier and cell 2 is the first. The difference of two
  // weekdays lies between 0 and 6, so a Sunday goes back six days.
  return chrono::sys_days(first - (chrono::weekday(first) - chrono::Monday) + chrono::days(cell));
}

void DatePicker::Pick(Date date) {
  mCalendar->SetActive(false);
  SetDate(date);
  // Raised last, so that a listener that calls GetText gets the new date.
  onPicked(date);
}

}  // namespace quill
