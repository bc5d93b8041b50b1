/*
 * Builds the lookup addresses from a resource and decodes what they answer; unusable input gives
 * an empty list or no value.
 */
#include "app/server_lookup.h"

#include "engine/engine.h"
#include "net/protocol/json.h"
#include "platform/log.h"

namespace quill {
namespace {

struct Endpoints {
  std::vector<std::string> hosts;
  QUILL_FIELDS(hosts)
};

/// The standard alphabet with its padding; white space is skipped.
std::optional<std::string> DecodeBase64(std::string text) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (text.size() % 4 != 0) return std::nullopt;
  // The padding only fills up the last group of four: "QUI=" becomes "QUI".
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.pop_back();

  std::string bytes;
  std::size_t bits = 0;
  int bitCount = 0;
  for (const char letter : text) {
    const std::size_t value = kAlphabet.find(letter);
    if (value == kAlphabet.npos) return std::nullopt;
    bits = bits << 6 | value;
    bitCount += 6;
    if (bitCount < 8) continue;
    bitCount -= 8;
    // "QUI" has the values 16, 20 and 8. After two letters 12 bits are held, and 1044 >> 4 gives
    // 65, "A"; the third letter makes 10 bits, giving "B". Older bits stay above, but the cast
    // keeps the lowest eight.
    bytes += static_cast<char>(bits >> bitCount);
  }
  return bytes;
}

}  // namespace

std::vector<std::string> ServerAddressUrls() {
  const auto endpoints =
      FromJson<Endpoints>(Engine::Get().ReadResource("config/endpoints.json").value_or(""));
  if (!endpoints) {
    LogError("config/endpoints.json is unreadable");
    return {};
  }
  std::vector<std::string> urls;
  for (const std::string& host : endpoints->hosts) urls.push_back("http://" + host + "/server.dat");
  return urls;
}

std::optional<IPData> DecodeServerAddress(std::string_view body) {
  // The body is reversed before decoding, so its padding stands at the front as sent. A failed
  // decode goes on as empty text.
  const auto object = JsonObject::Parse(DecodeBase64({body.rbegin(), body.rend()}).value_or(""));
  if (!object) return std::nullopt;
  const std::optional<std::string> ip = object->GetString("ip");
  const std::optional<int> port = object->GetInt("port");
  if (!ip || !port) return std::nullopt;
  return IPData{*ip, *port};
}

}  // namespace quill
