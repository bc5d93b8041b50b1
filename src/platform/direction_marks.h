#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quill {

/// The marks that set a direction up to their closing mark (embeddings, overrides and isolates) that a text
/// leaves open, read a part at a time. A text cut short or laid out in pieces needs them: each piece starts
/// with the marks still open before it, and a cut closes them so that they turn nothing after it around.
class OpenDirectionMarks {
 public:
  /// Reads on from where the last call stopped; the parts must be cut between letters.
  void Read(std::string_view text);
  /// The open marks, the outermost first: what opens them again at the start of a piece.
  std::string Openings() const;
  /// The marks that close them, the innermost first.
  std::string Closings() const;

 private:
  std::vector<char32_t> mOpen;  ///< the outermost first
};

}  // namespace quill
