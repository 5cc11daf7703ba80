// PNG through Windows' imaging component (WIC), part of every Windows the program runs on.
// Pixels only: Wine's PNG encoder writes no text metadata, so text chunks are left to
// png_chunks.cpp on every system.
#include <wincodec.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "formats/png_codec.h"

namespace orb7 {
namespace {

// One reference to a COM object, released at the end.
template <class T>
class Com {
  public:
    Com() = default;
    // A copy would release the same reference twice.
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com() {
        if (object_) object_->Release();
    }
    T* operator->() const { return object_; }
    T* get() const { return object_; }
    // For out parameters. The pointer is overwritten without a release, so one Com takes one
    // object in its life.
    T** put() { return &object_; }

  private:
    T* object_ = nullptr;
};

// COM on the calling thread while this lives. A thread that has it already, in either
// model, keeps it as it is; the front end's thread gets an apartment, as windows want.
class ComScope {
  public:
    ComScope() : started_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope() {
        // S_OK and S_FALSE both count as success and each needs its CoUninitialize.
        // RPC_E_CHANGED_MODE took no reference, so nothing is given back for it.
        if (SUCCEEDED(started_)) CoUninitialize();
    }
    // RPC_E_CHANGED_MODE means that the thread already has COM in the other model, which serves
    // here as well.
    HRESULT result() const { return started_ == RPC_E_CHANGED_MODE ? S_OK : started_; }

  private:
    HRESULT started_;
};

constexpr char kNoComponent[] = "die Bildkomponente von Windows startet nicht";

std::string wicFailure(const char* step, HRESULT code) {
    // Eight digits and the NUL fit easily; E_FAIL reads as "(Fehler 80004005h)".
    char number[16];
    std::snprintf(number, sizeof number, "%08lX", static_cast<unsigned long>(code));
    return std::string(step) + " (Fehler " + number + "h)";
}

// T appears only in the return type, so callers have to name it.
template <class T>
Parsed<T> refused(const char* step, HRESULT code) {
    Parsed<T> result;
    result.error = detailFailure(Problem::Png, wicFailure(step, code));
    return result;
}

HRESULT createFactory(Com<IWICImagingFactory>& factory) {
    return CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                            IID_PPV_ARGS(factory.put()));
}

// The frame's pixels in a format the encoder takes: 1 bit if it will, else 8.
HRESULT writePixels(IWICBitmapFrameEncode& frame, const BitImage& image) {
    WICPixelFormatGUID format = GUID_WICPixelFormatBlackWhite;
    // The encoder may put another format it prefers into `format` and still report success, hence
    // the comparison after the call.
    HRESULT hr = frame.SetPixelFormat(&format);
    if (FAILED(hr)) return hr;
    // BitImage has the layout of this format, bit 7 leftmost and set for white, so its rows are
    // passed as they are.
    if (IsEqualGUID(format, GUID_WICPixelFormatBlackWhite))
        return frame.WritePixels(image.height, static_cast<UINT>(image.stride()),
                                 static_cast<UINT>(image.rows.size()),
                                 const_cast<BYTE*>(image.rows.data()));
    format = GUID_WICPixelFormat8bppGray;
    hr = frame.SetPixelFormat(&format);
    if (FAILED(hr)) return hr;
    if (!IsEqualGUID(format, GUID_WICPixelFormat8bppGray))
        return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    // Starts out black, so the loop has to touch only the white pixels. For x = 10 it tests byte 1
    // of the row with mask 20h.
    std::vector<BYTE> gray(std::size_t{image.width} * image.height);
    for (std::size_t y = 0; y < image.height; ++y)
        for (std::size_t x = 0; x < image.width; ++x)
            if (image.rows[y * image.stride() + x / 8] & (0x80 >> (x % 8)))
                gray[y * image.width + x] = 255;
    return frame.WritePixels(image.height, image.width, static_cast<UINT>(gray.size()),
                             gray.data());
}

HRESULT readAll(IStream& stream, std::vector<std::uint8_t>& out) {
    STATSTG stat{};
    HRESULT hr = stream.Stat(&stat, STATFLAG_NONAME);
    if (FAILED(hr)) return hr;
    // Keeps the size within what the ULONG of Read can carry.
    if (stat.cbSize.QuadPart > 0x7FFFFFFF) return E_OUTOFMEMORY;
    out.resize(static_cast<std::size_t>(stat.cbSize.QuadPart));
    const LARGE_INTEGER start{};
    // Writing left the position behind the data, so reading has to go back to the start.
    hr = stream.Seek(start, STREAM_SEEK_SET, nullptr);
    if (FAILED(hr)) return hr;
    ULONG read = 0;
    hr = stream.Read(out.data(), static_cast<ULONG>(out.size()), &read);
    // A stream may report success for a short read; here that counts as a failure.
    if (SUCCEEDED(hr) && read != out.size()) hr = E_FAIL;
    return hr;
}

}  // namespace

Parsed<std::vector<std::uint8_t>> encodePng(const BitImage& image) {
    using Bytes = std::vector<std::uint8_t>;
    // Declared before the COM pointers and so destroyed after them: they must be released while
    // COM is still up on this thread.
    ComScope com;
    HRESULT hr = com.result();
    if (FAILED(hr)) return refused<Bytes>("COM startet nicht", hr);
    Com<IWICImagingFactory> factory;
    if (FAILED(hr = createFactory(factory))) return refused<Bytes>(kNoComponent, hr);
    Com<IStream> stream;
    // TRUE ties the memory block to the stream, which frees it on its last release.
    if (FAILED(hr = CreateStreamOnHGlobal(nullptr, TRUE, stream.put())))
        return refused<Bytes>("kein Speicher für das Bild", hr);
    Com<IWICBitmapEncoder> encoder;
    Com<IWICBitmapFrameEncode> frame;
    Com<IPropertyBag2> options;
    // The order is WIC's: the encoder gets its stream before it makes a frame, the frame is
    // initialised before size, format and pixels, and it is committed before the encoder. The
    // chain stops at the first failure, with its code in hr.
    if (FAILED(hr = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put())) ||
        FAILED(hr = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) ||
        FAILED(hr = encoder->CreateNewFrame(frame.put(), options.put())) ||
        FAILED(hr = frame->Initialize(options.get())) ||
        FAILED(hr = frame->SetSize(image.width, image.height)) ||
        FAILED(hr = writePixels(*frame.get(), image)) || FAILED(hr = frame->Commit()) ||
        FAILED(hr = encoder->Commit()))
        return refused<Bytes>("die Bildkomponente von Windows schreibt es nicht", hr);
    Parsed<Bytes> result;
    // Only after the encoder's commit does the stream hold the whole file.
    if (FAILED(hr = readAll(*stream.get(), result.value)))
        return refused<Bytes>("das geschriebene Bild ist nicht lesbar", hr);
    return result;
}

Parsed<GrayImage> decodePng(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels) {
    ComScope com;
    HRESULT hr = com.result();
    if (FAILED(hr)) return refused<GrayImage>("COM startet nicht", hr);
    // The memory stream takes its length as a 32-bit DWORD.
    if (bytes.size() > 0xFFFFFFFF) return refused<GrayImage>("Datei zu groß", E_OUTOFMEMORY);
    Com<IWICImagingFactory> factory;
    if (FAILED(hr = createFactory(factory))) return refused<GrayImage>(kNoComponent, hr);
    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    UINT width = 0;
    UINT height = 0;
    // The stream reads the caller's bytes in place rather than copying them, so they must stay
    // valid until decoder and stream are released at the end of this function.
    if (FAILED(hr = factory->CreateStream(stream.put())) ||
        FAILED(hr = stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()),
                                                 static_cast<DWORD>(bytes.size()))) ||
        FAILED(hr = factory->CreateDecoder(GUID_ContainerFormatPng, nullptr, decoder.put())) ||
        FAILED(hr = decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand)) ||
        FAILED(hr = decoder->GetFrame(0, frame.put())) ||
        FAILED(hr = frame->GetSize(&width, &height)))
        return refused<GrayImage>("die Bildkomponente von Windows lehnt es ab", hr);
    // Tested before the buffer below is sized, which takes four bytes for each pixel.
    if (std::uint64_t{width} * height > maxPixels)
        return refused<GrayImage>("Bild zu groß", WINCODEC_ERR_IMAGESIZEOUTOFRANGE);
    // Wine 8 accepts converting a 1-bit image to 8-bit grey or 24-bit colour but then fails
    // to deliver the pixels; to 32-bit BGRA it converts every kind of PNG, as Windows does.
    // So BGRA it is, and the grey is weighed here.
    Com<IWICFormatConverter> converter;
    // Rows follow each other without padding, width * 4 bytes each, which is the stride given to
    // CopyPixels.
    std::vector<BYTE> bgra(std::size_t{width} * height * 4);
    if (FAILED(hr = factory->CreateFormatConverter(converter.put())) ||
        FAILED(hr = converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA,
                                          WICBitmapDitherTypeNone, nullptr, 0.0,
                                          WICBitmapPaletteTypeCustom)) ||
        FAILED(hr = converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(bgra.size()),
                                          bgra.data())))
        return refused<GrayImage>("die Bildpunkte lassen sich nicht umwandeln", hr);
    Parsed<GrayImage> result;
    GrayImage& image = result.value;
    image.width = width;
    image.height = height;
    image.pixels.resize(std::size_t{width} * height);
    // libpng's weights for sRGB, in 1/32768.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        // The bytes lie as blue, green, red, alpha; alpha is not used.
        const BYTE* p = &bgra[i * 4];
        // The weights add up to 32768, so white stays 255, and 16384 rounds to the nearest value.
        // Pure red gives (6968 * 255 + 16384) >> 15 = 54.
        image.pixels[i] =
            static_cast<std::uint8_t>((2366u * p[0] + 23434u * p[1] + 6968u * p[2] + 16384u) >> 15);
    }
    return result;
}

}  // namespace orb7
