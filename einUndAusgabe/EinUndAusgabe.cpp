#include "EinUndAusgabe.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace einUndAusgabe {

namespace {

// Hand-made rather than strtol/from_chars: no locale, a leading '+' allowed,
// and any number of leading zeros.
std::int64_t ganzzahlOderMinusEins(std::string_view text) {
  const bool negativ = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.empty()) return -1;

  const std::int64_t grenze = negativ ? 2147483648 : 2147483647;
  std::int64_t betrag = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return -1;
    // Saturating just past the limit keeps endless digit strings from overflowing.
    betrag = std::min(betrag * 10 + (c - '0'), grenze + 1);
  }
  if (betrag > grenze) return -1;
  return negativ ? -betrag : betrag;
}

}  // namespace

EinUndAusgabe New(int eingabe, int ausgabe) { return EinUndAusgabe(eingabe, ausgabe); }

std::string EinUndAusgabe::LeseString() {
  std::string zeile = Reader.zeileMitEnde();
  amEnde_ = zeile.empty();
  if (!zeile.empty() && zeile.back() == '\n') zeile.pop_back();
  if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
  return zeile;
}

std::int64_t EinUndAusgabe::LeseInteger() { return ganzzahlOderMinusEins(LeseString()); }

void EinUndAusgabe::Ausgeben(std::string_view s) {
  while (!s.empty()) {
    const ssize_t n = ::write(ausgabe_, s.data(), s.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the output is gone; a console writer has no one to tell
    s.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string EinUndAusgabe::GepufferterLeser::zeileMitEnde() {
  std::string zeile;
  while (anfang_ < ende_ || nachfuellen()) {
    const char* vorrat = puffer_.data() + anfang_;
    const std::size_t laenge = ende_ - anfang_;
    const auto* zeilenende = static_cast<const char*>(std::memchr(vorrat, '\n', laenge));
    const std::size_t genommen =
        zeilenende ? static_cast<std::size_t>(zeilenende - vorrat) + 1 : laenge;
    zeile.append(vorrat, genommen);
    anfang_ += genommen;
    if (zeilenende) break;
  }
  return zeile;
}

bool EinUndAusgabe::GepufferterLeser::nachfuellen() {
  ssize_t n;
  do {
    n = ::read(fd_, puffer_.data(), puffer_.size());
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return false;
  anfang_ = 0;
  ende_ = static_cast<std::size_t>(n);
  return true;
}

}  // namespace einUndAusgabe
