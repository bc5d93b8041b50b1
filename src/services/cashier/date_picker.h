#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "engine/widgets/button.h"

namespace quill {

/// A field that shows a date, and the calendar that a tap on it opens.
class DatePicker : public Component {
 public:
  using Date = std::chrono::year_month_day;

  /// By the device's clock.
  static Date Today();
  /// Year, month and day with dashes or slashes between them; a time after them is ignored.
  static std::optional<Date> Parse(std::string_view text);

  /// As yyyy-MM-dd.
  static std::string Format(Date date);

  void SetDate(Date date);
  std::string GetText() const { return Format(mDate); }

  /// The player chose this date.
  Signal<Date> onPicked;

  void Bind(Binder& binder) override;

 private:
  void OnBound() override;
  void Open();
  void ShowMonth(std::chrono::year_month month);
  Date DateOfCell(std::size_t cell) const;
  void Pick(Date date);

  Ref<Button> mField;
  Ref<Text> mDateText;
  Ref<Button> mCalendar;  ///< covers the screen; a tap beside its panel closes it
  Ref<Text> mMonthText;
  Ref<Button> mPreviousButton;
  Ref<Button> mNextButton;
  Ref<Button> mTodayButton;
  std::vector<Ref<Text>> mWeekdayTexts;
  std::vector<Ref<Button>> mDayButtons;  ///< six weeks, from a Monday
  Color mDayColor;
  Color mChosenDayColor;
  Date mDate;
  std::chrono::year_month mMonth;
};

}  // namespace quill
