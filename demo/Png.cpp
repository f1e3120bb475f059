/*
 * Encodes a screenshot as a 24-bit PNG through WIC. SavePng goes from factory to stream, encoder
 * and frame, then writes the pixels and commits; the first failing step ends the run with its name
 * and HRESULT in the error text. ComRef releases the COM objects on each way out.
 */
#include "demo/Png.h"
#include <wincodec.h>

namespace {

// Holds one reference to a COM object.
template <class T>
class ComRef {
public:
    ComRef() = default;
    ~ComRef()
    {
        if (m_object) m_object->Release();
    }
    // A copy would release the same reference twice.
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    T* operator->() const { return m_object; }
    T* Get() const { return m_object; }
    // For an empty ComRef only: a pointer already held would be overwritten without a Release.
    T** Out() { return &m_object; }

private:
    T* m_object = nullptr;
};

std::string Failed(const std::string& step, HRESULT result)
{
    std::string hex = "00000000";
    unsigned long value = static_cast<unsigned long>(result);
    // Fills the digits from the right: for 0x80070005 the last place gets 5 first, and the 8 lands
    // in place 0.
    for (int i = 7; i >= 0; --i, value >>= 4) hex[i] = "0123456789abcdef"[value & 15];
    return step + " failed (0x" + hex + ")";
}

std::wstring Widen(const std::string& text)
{
    // Passing -1 counts the terminator too: "a.png" gives 6, and the resize below cuts it back to
    // 5. On failure the length is 0 and the result is an empty string.
    const int length = ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(length > 0 ? length : 1, L'\0');
    if (length > 0) ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], length);
    wide.resize(wide.size() - 1);
    return wide;
}

} // namespace

bool SavePng(const std::string& path, const Screenshot& shot, std::string& error)
{
    if (shot.width <= 0 || shot.height <= 0) {
        error = "no picture";
        return false;
    }
    ComRef<IWICImagingFactory> factory;
    ComRef<IWICStream> stream;
    ComRef<IWICBitmapEncoder> encoder;
    ComRef<IWICBitmapFrameEncode> frame;
    const std::wstring widePath = Widen(path);
    auto fail = [&error](const std::string& step, HRESULT result) {
        error = Failed(step, result);
        return false;
    };
    HRESULT hr = ::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                    reinterpret_cast<void**>(factory.Out()));
    if (FAILED(hr)) return fail("CoCreateInstance(WICImagingFactory)", hr);
    if (FAILED(hr = factory->CreateStream(stream.Out()))) return fail("CreateStream", hr);
    if (FAILED(hr = stream->InitializeFromFilename(widePath.c_str(), GENERIC_WRITE)))
        return fail("opening " + path, hr);
    if (FAILED(hr = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out())))
        return fail("CreateEncoder(PNG)", hr);
    if (FAILED(hr = encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)))
        return fail("IWICBitmapEncoder::Initialize", hr);
    if (FAILED(hr = encoder->CreateNewFrame(frame.Out(), nullptr))) return fail("CreateNewFrame", hr);
    if (FAILED(hr = frame->Initialize(nullptr))) return fail("IWICBitmapFrameEncode::Initialize", hr);
    if (FAILED(hr = frame->SetSize(shot.width, shot.height))) return fail("SetSize", hr);
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (FAILED(hr = frame->SetPixelFormat(&format))) return fail("SetPixelFormat", hr);
    // SetPixelFormat may replace the requested format with one the encoder supports. The pixels
    // are passed on unconverted, so any other format has to be an error.
    if (!IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) {
        error = "the PNG encoder refused 24-bit BGR";
        return false;
    }
    const UINT stride = static_cast<UINT>(shot.Stride());
    hr = frame->WritePixels(shot.height, stride, static_cast<UINT>(shot.pixels.size()),
                            const_cast<BYTE*>(shot.pixels.data()));
    if (FAILED(hr)) return fail("WritePixels", hr);
    // The frame must be committed before the encoder, whose Commit finishes the file.
    if (FAILED(hr = frame->Commit())) return fail("frame Commit", hr);
    if (FAILED(hr = encoder->Commit())) return fail("encoder Commit", hr);
    return true;
}
