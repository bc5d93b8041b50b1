#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>
#include <random>

#include "server/program/websocket_host.h"

namespace {

constexpr std::uint16_t kDefaultPort = 8620;

}  // namespace

int main(int argc, char** argv) {
  std::uint16_t port = kDefaultPort;
  std::uint64_t seed = std::random_device{}();

  CLI::App options("Quill's practice server: play money, bots at the tables, this computer only.");
  options.add_option("--port", port, "The port to listen on; 0 picks a free one")->capture_default_str();
  options.add_option("--seed", seed, "Deals the same cards as any other run with this seed");
  CLI11_PARSE(options, argc, argv);

  try {
    quill::PracticeServer server(seed, std::time(nullptr));
    quill::server::HostOnWebsocket(server, port, [](std::uint16_t actualPort) {
      std::cout << "listening on 127.0.0.1:" << actualPort << std::endl;
    });
  } catch (const std::exception& error) {
    std::cerr << "quill-server: " << error.what() << '\n';
    return 1;
  }
}
