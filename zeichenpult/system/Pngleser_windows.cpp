/*
 * Decodes a PNG held in memory to one black-or-white byte per pixel through the Windows Imaging
 * Component. PngLesen checks the header bytes itself, then has WIC open the first frame and looks
 * its pixel format up in a table of known layouts, falling back to a conversion. Rows are copied
 * one at a time into a single buffer, where pixel() turns each position into a Pixelwert whose
 * IstSchwarz decides the byte stored. A failing step ends the reading with a text and no picture.
 */
#include "zeichenpult/system/Pngleser.h"

#include "zeichenpult/system/Pixelwert.h"

#include "zeichenpult/system/ComFuerDiesenFaden.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <vector>

namespace zeichenpult {
namespace {

using Microsoft::WRL::ComPtr;

// Most significant byte first, as PNG stores its numbers: 00 00 01 02 gives 258. The caller makes
// sure that four bytes follow from stelle. Without the cast to an unsigned byte, a char of 0x80 or
// more could be sign-extended over the higher bits.
std::uint32_t grossEndian(std::string_view bytes, std::size_t stelle) {
  std::uint32_t wert = 0;
  for (std::size_t i = 0; i < 4; ++i) wert = (wert << 8) | static_cast<std::uint8_t>(bytes[stelle + i]);
  return wert;
}

// How WIC hands the pixels of a PNG in the file's own scale: its decoder's
// native formats, 16-bit samples low byte first.
struct Rohformat {
  const GUID* Format;
  enum Art { Grau, Palette, Bgr, Bgra, Rgb16, Rgba16 } Art;
  int Bits;  // of one sample, or of one index
};

constexpr Rohformat rohformate[] = {
    {&GUID_WICPixelFormatBlackWhite, Rohformat::Grau, 1},     {&GUID_WICPixelFormat2bppGray, Rohformat::Grau, 2},
    {&GUID_WICPixelFormat4bppGray, Rohformat::Grau, 4},       {&GUID_WICPixelFormat8bppGray, Rohformat::Grau, 8},
    {&GUID_WICPixelFormat16bppGray, Rohformat::Grau, 16},     {&GUID_WICPixelFormat1bppIndexed, Rohformat::Palette, 1},
    {&GUID_WICPixelFormat2bppIndexed, Rohformat::Palette, 2}, {&GUID_WICPixelFormat4bppIndexed, Rohformat::Palette, 4},
    {&GUID_WICPixelFormat8bppIndexed, Rohformat::Palette, 8}, {&GUID_WICPixelFormat24bppBGR, Rohformat::Bgr, 8},
    {&GUID_WICPixelFormat32bppBGRA, Rohformat::Bgra, 8},      {&GUID_WICPixelFormat48bppRGB, Rohformat::Rgb16, 16},
    {&GUID_WICPixelFormat64bppRGBA, Rohformat::Rgba16, 16},
};

// Bits counts a single sample, so the colour kinds give their totals here: three samples of 16
// bits make 48.
int bitsJePixel(const Rohformat& f) {
  switch (f.Art) {
    case Rohformat::Grau:
    case Rohformat::Palette: return f.Bits;
    case Rohformat::Bgr: return 24;
    case Rohformat::Bgra: return 32;
    case Rohformat::Rgb16: return 48;
    case Rohformat::Rgba16: return 64;
  }
  return 0;
}

// Sample or index x of a row packed as PNG packs it, the first one in the
// top bits.
std::uint32_t gepackt(const BYTE* zeile, UINT x, int bits) {
  // With 2 bits, x = 5 starts at bit 10, which is bit 2 of byte 1: the shift is 8 - 2 - 2 = 4 and
  // the mask 3. Widths of 1, 2, 4 and 8 never straddle two bytes.
  const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
  return (zeile[bit / 8] >> (8 - bits - static_cast<int>(bit % 8))) & ((1u << bits) - 1);
}

std::uint32_t wort(const BYTE* p, std::size_t i) { return std::uint32_t{p[2 * i]} | std::uint32_t{p[2 * i + 1]} << 8; }

// Pixel x of a row in the format f; palette holds the colours of an indexed
// one as WIC gives them (alpha, red, green, blue, 8 bits each).
Pixelwert pixel(const Rohformat& f, const BYTE* zeile, UINT x, const std::vector<WICColor>& palette, bool& gueltig) {
  const std::size_t i = x;
  switch (f.Art) {
    case Rohformat::Grau: {
      const std::uint32_t hoechstwert = (std::uint32_t{1} << f.Bits) - 1;
      // gepackt reads within one byte, so 16-bit grey goes through wort instead.
      return Pixelwert::Grau(f.Bits == 16 ? wort(zeile, i) : gepackt(zeile, x, f.Bits), hoechstwert, hoechstwert);
    }
    case Rohformat::Palette: {
      const std::uint32_t index = gepackt(zeile, x, f.Bits);
      if (index >= palette.size()) {
        // The flag is cleared here but never set back, so the caller can test it once after a
        // whole row; the value returned is a mere filler.
        gueltig = false;
        return {};
      }
      const WICColor c = palette[index];
      // Alpha sits in the top byte: 0x80FF0000 gives red 255, green 0, blue 0 and alpha 128.
      return {c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF, c >> 24, 255};
    }
    case Rohformat::Bgr: return {zeile[3 * i + 2], zeile[3 * i + 1], zeile[3 * i], 255, 255};
    case Rohformat::Bgra: return {zeile[4 * i + 2], zeile[4 * i + 1], zeile[4 * i], zeile[4 * i + 3], 255};
    case Rohformat::Rgb16: return {wort(zeile, 3 * i), wort(zeile, 3 * i + 1), wort(zeile, 3 * i + 2), 65535, 65535};
    case Rohformat::Rgba16:
      return {wort(zeile, 4 * i), wort(zeile, 4 * i + 1), wort(zeile, 4 * i + 2), wort(zeile, 4 * i + 3), 65535};
  }
  return {};
}

}  // namespace

Gelesen PngLesen(std::string_view bytes) {
  // The signature, then the IHDR chunk with the width and height: read here,
  // so that a picture too large is refused before WIC decodes it.
  constexpr std::string_view signatur("\x89PNG\r\n\x1a\n", 8);
  // 33 bytes are the 8 of the signature and the whole IHDR chunk: 4 for its length, 4 for its
  // type, 13 of data, 4 of checksum. This keeps the reads at 16 and 20 within the input.
  if (bytes.size() < 33 || bytes.substr(0, 8) != signatur || bytes.substr(12, 4) != "IHDR")
    return {std::nullopt, "kein lesbares PNG (der Kopf IHDR fehlt)"};
  // 64 signed bits keep a header value of 2^31 or more positive for the size check.
  const std::int64_t breite = grossEndian(bytes, 16), hoehe = grossEndian(bytes, 20);
  if (const auto falsch = GroesseFalsch(breite, hoehe)) return {std::nullopt, *falsch};

  // Declared before the ComPtrs and so destroyed after them, on every return.
  const ComFuerDiesenFaden com;
  const auto kaputt = [](HRESULT code) {
    return Gelesen{std::nullopt, ComFuerDiesenFaden::MitCode("PNG unvollständig oder kaputt", code)};
  };
  ComPtr<IWICImagingFactory> fabrik;
  HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&fabrik));
  if (FAILED(hr)) return {std::nullopt, ComFuerDiesenFaden::MitCode("PNG nicht lesbar: WIC fehlt", hr)};
  ComPtr<IWICStream> strom;
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> bild;
  WICPixelFormatGUID format{};
  // Each step needs the one before it; the chain stops at the first failure and leaves that code
  // in hr for the message. The stream reads the caller's memory in place, so bytes must stay alive
  // until the last row is copied.
  if (FAILED(hr = fabrik->CreateStream(&strom)) ||
      FAILED(hr = strom->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                              static_cast<DWORD>(bytes.size()))) ||
      FAILED(hr = fabrik->CreateDecoderFromStream(strom.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
      FAILED(hr = decoder->GetFrame(0, &bild)) || FAILED(hr = bild->GetPixelFormat(&format)))
    return kaputt(hr);
  // The pixels as the file has them; a format this list does not know goes
  // through WIC's converter to 8-bit BGRA.
  Rohformat roh{&GUID_WICPixelFormat32bppBGRA, Rohformat::Bgra, 8};
  // Stays the frame itself for a known format and becomes the converter otherwise; the size and
  // the rows are read through it either way.
  ComPtr<IWICBitmapSource> quelle = bild;
  bool bekannt = false;
  for (const Rohformat& f : rohformate) {
    if (*f.Format == format) {
      roh = f;
      bekannt = true;
    }
  }
  if (!bekannt) {
    ComPtr<IWICFormatConverter> wandler;
    if (FAILED(hr = fabrik->CreateFormatConverter(&wandler)) ||
        FAILED(hr = wandler->Initialize(bild.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom)))
      return kaputt(hr);
    // roh still has its starting value here, which describes the converter's output.
    quelle = wandler;
  }
  std::vector<WICColor> palette;
  if (roh.Art == Rohformat::Palette) {
    ComPtr<IWICPalette> farben;
    UINT anzahl = 0;
    if (FAILED(hr = fabrik->CreatePalette(&farben)) || FAILED(hr = bild->CopyPalette(farben.Get())) ||
        FAILED(hr = farben->GetColorCount(&anzahl)))
      return kaputt(hr);
    palette.resize(anzahl);
    if (FAILED(hr = farben->GetColors(anzahl, palette.data(), &anzahl))) return kaputt(hr);
    // GetColors reports how many entries it filled. Cutting the list to that number makes pixel()
    // refuse an index beyond the real colours.
    palette.resize(anzahl);
  }
  UINT b = 0, h = 0;
  if (FAILED(hr = quelle->GetSize(&b, &h))) return kaputt(hr);
  // Only the header's size has passed GroesseFalsch, so a frame of another size is refused before
  // the picture is allocated.
  if (b != breite || h != hoehe) return kaputt(E_UNEXPECTED);

  Schwarzweissbild ergebnis{static_cast<int>(b), static_cast<int>(h), {}};
  ergebnis.Schwarz.resize(static_cast<std::size_t>(b) * h);
  // Rounded up, since a packed row may end inside a byte: 10 pixels of 1 bit need (10 + 7) / 8 = 2
  // bytes.
  const UINT zeilenbytes = static_cast<UINT>((static_cast<std::size_t>(b) * bitsJePixel(roh) + 7) / 8);
  std::vector<BYTE> zeile(zeilenbytes);  // one row at a time
  for (UINT y = 0; y < h; ++y) {
    const WICRect streifen{0, static_cast<INT>(y), static_cast<INT>(b), 1};
    if (FAILED(hr = quelle->CopyPixels(&streifen, zeilenbytes, zeilenbytes, zeile.data()))) return kaputt(hr);
    std::uint8_t* schwarz = &ergebnis.Schwarz[static_cast<std::size_t>(y) * b];
    bool gueltig = true;
    for (UINT x = 0; x < b; ++x) schwarz[x] = pixel(roh, zeile.data(), x, palette, gueltig).IstSchwarz() ? 1 : 0;
    if (!gueltig)
      return {std::nullopt, "PNG unvollständig oder kaputt (ein Pixel nennt eine Farbe außerhalb der Palette)"};
  }
  return {std::move(ergebnis), {}};
}

}  // namespace zeichenpult
