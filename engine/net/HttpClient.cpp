/*
 * Runs HTTP requests on one thread over a libcurl multi handle, without blocking. Send checks the
 * request, registers a Transfer and starts its first hop; Poll moves the transfers on, turns
 * finished ones into results or further redirect hops, and then runs the callbacks. Every ending
 * goes through Finish, which only queues the call, so callbacks run from Poll and not from Send or
 * Cancel. Nothing progresses unless the owner keeps calling Poll.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/net/HttpOpenCalls.h"
#include "engine/net/UrlPolicy.h"

namespace engine::net {

namespace detail {

// State of one call across all its redirect hops, shared by the client and the caller's handle.
// libcurl holds raw pointers to it while a hop runs, so it must stay alive and at the same address
// until ReleaseEasy.
struct Transfer {
  // Cleared when the client is destroyed, which is how a handle that outlives it knows there is
  // nothing to cancel.
  HttpClient::Impl* owner = nullptr;
  HttpRequest request;
  // The hop being fetched now. It changes with each redirect, while request.url keeps the address
  // first asked for.
  UrlCheck url;
  HttpCallback callback;
  HttpResult result;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  std::string statusLine;
  // Set when OnBody stops the transfer, since libcurl then reports only a general write error.
  bool tooLarge = false;
  int sends = 0;               // times libcurl was about to send this hop's request
  bool resendRefused = false;  // a second send was stopped
  bool done = false;
  int redirects = 0;
  // Set once in Send and not per hop, so the timeout covers the whole chain of redirects.
  std::chrono::steady_clock::time_point start;
};

}  // namespace detail

namespace {

using detail::Transfer;
using Clock = std::chrono::steady_clock;

constexpr int kMaxRedirects = 10;

// Calls of the thread's clients from Send until their callback ran or their client was destroyed
// (a client is used on one thread: it sends, polls and is destroyed there).
thread_local constinit std::size_t g_openCalls = 0;
constexpr const char kEmptyBody[] = "";

void GlobalInitOnce() {
  // Process-wide and never undone: libcurl wants one init before any handle and no cleanup while
  // handles may live, so there is no state here for a test reset to return.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsTokenChar(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// Returns an empty string when all headers are acceptable, otherwise the reason. The reason leaves
// out the name and value, since it ends up in the log.
std::string CheckHeaders(const HttpHeaders& headers) {
  for (const auto& h : headers) {
    if (h.name.empty() ||
        !std::all_of(h.name.begin(), h.name.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); })) {
      return "a request header name is not a valid token";
    }
    // The explicit length 3 keeps the NUL in the search set; built from the plain literal, the
    // view would end before it. A line break in a value would start a new header line on the wire.
    if (h.value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
      return "a request header value holds a line break or NUL";
    }
  }
  return {};
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // Line ends are trimmed only here, because libcurl hands over header lines with their CR LF
  // still attached.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
    s.remove_suffix(1);
  }
  return s;
}

// Body callback: returning anything but the given size ends the transfer. The limit itself is
// allowed: with a cap of 10 and 8 bytes stored, a chunk of 2 is kept, while a chunk of 3 is
// dropped whole and stops the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  const auto cap = static_cast<std::uint64_t>(t->request.EffectiveMaxBodyBytes());
  if (t->result.body.size() + n > cap) {
    t->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  // An exception must not pass through libcurl's C frames, so a failed allocation becomes a short
  // count instead.
  try {
    t->result.body.insert(t->result.body.end(), data, data + n);
  } catch (...) {
    return 0;
  }
  return n;
}

// Called once per complete header line, including the status line and the blank line at the end.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  try {
    std::string_view line(data, n);
    if (line.substr(0, 5) == "HTTP/") {
      // A new answer (after 100 Continue, say): only the last one's headers count.
      t->result.headers.Clear();
      t->statusLine = std::string(Trim(line));
      return n;
    }
    if (Trim(line).empty()) return n;
    // A line that starts with a blank continues the previous field. The list is rebuilt with the
    // last value extended: "a" followed by a line " b" becomes "a b".
    if ((line.front() == ' ' || line.front() == '\t') && !t->result.headers.Empty()) {
      auto entries = t->result.headers.Entries();
      entries.back().value += " " + std::string(Trim(line));
      t->result.headers.Clear();
      for (auto& e : entries) t->result.headers.Add(std::move(e.name), std::move(e.value));
      return n;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return n;  // not a field: skipped
    // Splits at the first colon only, so a value may contain colons of its own.
    t->result.headers.Add(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
  } catch (...) {
    return 0;
  }
  return n;
}

// Called once a connection is ready and just before the request goes out. The first call raises
// sends to 1 and passes; a second one is stopped unless the request may be resent. The flag lets
// OnDone tell this stop from other failures.
int OnBeforeSend(void* user, char*, char*, int, int) {
  auto* t = static_cast<Transfer*>(user);
  if (++t->sends > 1 && !t->request.MayResend()) {
    t->resendRefused = true;
    return CURL_PREREQFUNC_ABORT;
  }
  return CURL_PREREQFUNC_OK;
}

// The lower bound is 1 because libcurl does not take 0 as an immediate timeout: it means no limit,
// or the default for connecting. The upper bound matters where long has 32 bits.
long ClampMs(std::chrono::milliseconds ms) {
  const auto v = std::clamp<std::int64_t>(ms.count(), 1, std::numeric_limits<long>::max());
  return static_cast<long>(v);
}

}  // namespace

// Owns the libcurl handles and the calls in progress. A call sits in active until Finish moves it
// to toDeliver, and Poll takes it from there, so it is in at most one of the two.
struct HttpClient::Impl {
  HttpClientOptions options;
  CURLM* multi = nullptr;
  std::unordered_map<Transfer*, std::shared_ptr<Transfer>> active;
  std::vector<std::shared_ptr<Transfer>> toDeliver;

  void Log(HttpLogLevel level, const std::string& line) const {
    if (options.log) options.log(level, line);
  }

  // The handle leaves the multi handle before it is cleaned up, and the header list is freed last
  // because libcurl uses it without copying. The pointers are cleared, so a second call does
  // nothing.
  void ReleaseEasy(Transfer& t) {
    if (t.easy) {
      curl_multi_remove_handle(multi, t.easy);
      curl_easy_cleanup(t.easy);
      t.easy = nullptr;
    }
    if (t.headerList) {
      curl_slist_free_all(t.headerList);
      t.headerList = nullptr;
    }
  }

  // Ends the call and queues it, without running the callback. The log line uses url.forLog
  // instead of the full URL.
  void Finish(Transfer& t, HttpResultKind kind, std::string error) {
    ReleaseEasy(t);
    t.result.kind = kind;
    t.result.error = std::move(error);
    t.result.elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t.start);
    t.done = true;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.result.elapsed).count();
    std::string line = std::string(HttpMethodName(t.request.method)) + " " +
                       (t.url.forLog.empty() ? std::string("(unparsed URL)") : t.url.forLog);
    if (kind == HttpResultKind::Success) {
      Log(HttpLogLevel::Debug, line + " -> " + std::to_string(t.result.status) + " (" + std::to_string(ms) + " ms)");
    } else {
      Log(HttpLogLevel::Warning, line + " failed: " + HttpResultKindName(kind) + " (status " +
                                     std::to_string(t.result.status) + ", " + std::to_string(ms) +
                                     " ms): " + t.result.error);
    }
    auto it = active.find(&t);
    if (it != active.end()) {
      // The shared pointer is copied before the erase; active may hold the last reference, and t
      // would then die while it is still in use here.
      toDeliver.push_back(it->second);
      active.erase(it);
    }
  }

  // Sets up and adds the easy handle for the current hop; false when it finished instead.
  bool StartHop(Transfer& t) {
    // Each hop gets only what is left: with a timeout of 30 s and 12 s spent before a redirect,
    // the next hop has 18 s.
    const auto deadline = t.start + t.request.EffectiveTimeout();
    const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (remaining.count() <= 0) {
      Finish(t, HttpResultKind::Timeout, "no complete answer within the timeout");
      return false;
    }
    CURL* e = curl_easy_init();
    if (!e || !multi) {
      if (e) curl_easy_cleanup(e);
      Finish(t, HttpResultKind::ConnectionError, "the HTTP client could not start a transfer");
      return false;
    }
    t.easy = e;
    // Clears what the previous hop left behind, so the body, headers and status of a redirect
    // answer do not mix with the final one.
    t.errorBuffer[0] = '\0';
    t.statusLine.clear();
    t.tooLarge = false;
    t.sends = 0;
    t.resendRefused = false;
    t.result.headers.Clear();
    t.result.body.clear();
    t.result.status = 0;

    curl_easy_setopt(e, CURLOPT_URL, t.url.url.c_str());
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    // Keeps libcurl from using signals for timeouts, which are unsuitable in a program with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);  // redirects go through the policy here
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate matches the host name, in addition to the chain check above.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caBundlePath.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.caBundlePath.c_str());
    // A kept connection the server closes as idle can look alive when the request goes out (over
    // TLS the notice travels inside the connection; over plain HTTP the close can cross the send),
    // and a request that may not be sent twice would then fail on it: it takes a connection of its own.
    if (!t.request.MayResend()) curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    // Loopback calls never go through a proxy from the environment.
    if (t.url.loopback) curl_easy_setopt(e, CURLOPT_PROXY, "");
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ClampMs(remaining));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ClampMs(remaining));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    // Catches answers that announce their size in advance; OnBody covers those that do not. OnDone
    // reports both with the same message.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.request.EffectiveMaxBodyBytes()));
    // libcurl sends a request again by itself when a reused connection closes before any answer
    // byte; the server may already have acted on it, so only requests that may be resent go again.
    curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &OnBeforeSend);
    curl_easy_setopt(e, CURLOPT_PREREQDATA, &t);

    const auto& body = t.request.body;
    // libcurl keeps this pointer and does not copy the bytes, so the body must stay unchanged
    // while the hop runs. An empty body still needs a non-null pointer, since with null a POST
    // would look to the read callback for its data.
    const char* bodyData = body.empty() ? kEmptyBody : reinterpret_cast<const char*>(body.data());
    auto sendBody = [&] {
      // The size is given explicitly because a body may hold NUL bytes, at which libcurl would
      // otherwise stop measuring.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, bodyData);
    };
    switch (t.request.method) {
      case HttpMethod::Get:
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        if (!body.empty()) {
          sendBody();
          // Setting post fields turns the request into a POST, so the method name has to be put
          // back. PUT and DELETE use the same approach.
          curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "GET");
        }
        break;
      case HttpMethod::Head: curl_easy_setopt(e, CURLOPT_NOBODY, 1L); break;
      case HttpMethod::Post:
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        sendBody();
        break;
      case HttpMethod::Put:
        sendBody();
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
        break;
      case HttpMethod::Delete:
        if (!body.empty()) sendBody();
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE");
        break;
    }

    for (const auto& h : t.request.headers) {
      // libcurl sends a header with an empty value only when it is written as "Name;". Written as
      // "Name:", it would remove the header, which the two lines after the loop rely on.
      const std::string field = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
      t.headerList = curl_slist_append(t.headerList, field.c_str());
    }
    // Raw bodies carry no content type unless the caller names one; no 100-continue round trip.
    if (!t.request.headers.Contains("Content-Type")) t.headerList = curl_slist_append(t.headerList, "Content-Type:");
    if (!t.request.headers.Contains("Expect")) t.headerList = curl_slist_append(t.headerList, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

    // Only registers the hop; the network work happens in Poll.
    if (curl_multi_add_handle(multi, e) != CURLM_OK) {
      Finish(t, HttpResultKind::ConnectionError, "the HTTP client could not start a transfer");
      return false;
    }
    return true;
  }

  // True when the answer was a redirect that is being followed.
  bool FollowRedirect(Transfer& t, long status) {
    // A redirect that is not followed goes back to OnDone and ends as Success with its 3xx status,
    // since only 400 and above count as protocol errors.
    if (!t.request.followRedirects) return false;
    if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) return false;
    char* location = nullptr;
    if (curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || location == nullptr) {
      return false;
    }
    // Copied because the string belongs to the easy handle, which is released before the next hop.
    const std::string target(location);
    // Ten redirects are followed; the eleventh ends the call. Returning true here means that the
    // answer has been dealt with, not that a new hop began.
    if (t.redirects >= kMaxRedirects) {
      Finish(t, HttpResultKind::ProcessingError, "more than " + std::to_string(kMaxRedirects) + " redirects");
      return true;
    }
    UrlCheck next = CheckRedirect(t.url, target);
    if (!next.allowed) {
      Finish(
          t, HttpResultKind::Refused,
          "redirect to " + (next.forLog.empty() ? std::string("a malformed URL") : next.forLog) + " refused: " + next.error);
      return true;
    }
    // 303 turns everything but HEAD into a GET, while 301 and 302 do so only for POST. A POST
    // answered with 302 becomes a GET without a body; a PUT answered with 302 stays a PUT and
    // keeps it. 307 and 308 change nothing.
    const bool toGet = (status == 303 && t.request.method != HttpMethod::Head) ||
                       ((status == 301 || status == 302) && t.request.method == HttpMethod::Post);
    if (toGet) {
      t.request.method = HttpMethod::Get;
      t.request.body.clear();
      t.request.headers.Remove("Content-Type");
      t.request.headers.Remove("Content-Length");
    }
    // The caller's headers may carry tokens: they go only to the origin they were meant for.
    if (next.origin != t.url.origin) t.request.headers.Clear();
    ++t.redirects;
    ReleaseEasy(t);
    t.url = std::move(next);
    // May finish the call at once, for example when no time is left. The result is ignored because
    // the caller must not touch this answer again in either case.
    StartHop(t);
    return true;
  }

  void OnDone(Transfer& t, CURLcode code) {
    long status = 0;
    // Must be read before Finish or a new hop, as both release the easy handle.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    t.result.status = static_cast<int>(status);
    const std::string curlText = t.errorBuffer[0] != '\0' ? std::string(t.errorBuffer) : curl_easy_strerror(code);
    if (code == CURLE_OK) {
      if (FollowRedirect(t, status)) return;
      if (status >= 400) {
        Finish(t, HttpResultKind::ProtocolError,
               t.statusLine.empty() ? "HTTP status " + std::to_string(status) : t.statusLine);
      } else {
        Finish(t, HttpResultKind::Success, {});
      }
      return;
    }
    // The client's own stops are tested first: libcurl reports them under general codes, and the
    // branches below would give a less exact reason.
    if (t.resendRefused) {
      Finish(t, HttpResultKind::ConnectionError, "the connection closed before any answer; the request was not sent again");
    } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      Finish(t, HttpResultKind::ProcessingError,
             "the answer body exceeds the limit of " + std::to_string(t.request.EffectiveMaxBodyBytes()) + " bytes");
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      Finish(t, HttpResultKind::Timeout,
             "no complete answer within " + std::to_string(t.request.EffectiveTimeout().count()) + " ms");
    } else if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_OUT_OF_MEMORY) {
      Finish(t, HttpResultKind::ProcessingError, curlText);
    } else if (code == CURLE_PEER_FAILED_VERIFICATION) {
      // Nothing was sent: the request only goes out over a verified connection.
      Finish(t, HttpResultKind::ConnectionError, "the server's TLS certificate was refused: " + curlText);
    } else if (code == CURLE_SSL_CACERT_BADFILE) {
      Finish(t, HttpResultKind::ConnectionError, "the CA certificates to check the server with cannot be read: " + curlText);
    } else if (code == CURLE_SSL_CONNECT_ERROR) {
      Finish(t, HttpResultKind::ConnectionError, "the TLS handshake failed: " + curlText);
    } else {
      Finish(t, HttpResultKind::ConnectionError, curlText);
    }
  }
};

// Becomes true as soon as the result is fixed, which can be before the callback has run.
bool HttpRequestHandle::IsDone() const { return transfer_ && transfer_->done; }

// Null until the call is done. The pointer refers into the shared Transfer, so it must not be used
// once the handle and the client have both let go of it.
const HttpResult* HttpRequestHandle::Result() const { return (transfer_ && transfer_->done) ? &transfer_->result : nullptr; }

// Does nothing once the call is done or the client is gone. Otherwise the transfer stops at once
// and the callback still runs, with kind Cancelled, from a later Poll.
void HttpRequestHandle::Cancel() {
  if (!transfer_ || transfer_->done || !transfer_->owner) return;
  transfer_->owner->Finish(*transfer_, HttpResultKind::Cancelled, "cancelled by the caller");
}

HttpClient::HttpClient(HttpClientOptions options) : impl_(std::make_unique<Impl>()) {
  GlobalInitOnce();
  impl_->options = std::move(options);
  impl_->multi = curl_multi_init();
  // The client stays usable without a multi handle: calls that pass the checks then end with a
  // ConnectionError from StartHop.
  if (!impl_->multi) impl_->Log(HttpLogLevel::Warning, "the HTTP client could not start: no multi handle");
}

// Callbacks that have not run yet are dropped, not called. Handles that outlive the client see
// their call as done: unfinished ones become Cancelled, while finished but undelivered ones keep
// their result.
HttpClient::~HttpClient() {
  auto abandon = [&](Transfer& t) {
    impl_->ReleaseEasy(t);
    if (!t.done) {
      t.result.kind = HttpResultKind::Cancelled;
      t.result.error = "the HTTP client was shut down";
      t.result.elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t.start);
      t.done = true;
    }
    t.callback = nullptr;
    t.owner = nullptr;
  };
  for (auto& [raw, t] : impl_->active) abandon(*t);
  for (auto& t : impl_->toDeliver) abandon(*t);
  // Has to come before the lists are emptied, since their sizes are the number of calls to take
  // off the thread's count.
  g_openCalls -= impl_->active.size() + impl_->toDeliver.size();
  impl_->active.clear();
  impl_->toDeliver.clear();
  // Last, after every easy handle has been removed from it.
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

HttpRequestHandle HttpClient::Send(HttpRequest request, HttpCallback onDone) {
  auto t = std::make_shared<Transfer>();
  t->owner = impl_.get();
  t->start = Clock::now();
  t->callback = std::move(onDone);
  t->request = std::move(request);
  t->url = CheckUrl(t->request.url);
  // Registered before the checks, because Finish queues only calls it finds in active; a refused
  // call would otherwise never reach its callback.
  impl_->active.emplace(t.get(), t);
  ++g_openCalls;

  std::string invalid = CheckHeaders(t->request.headers);
  if (invalid.empty() && t->request.method == HttpMethod::Head && !t->request.body.empty()) {
    invalid = "a HEAD request cannot carry a body";
  }
  if (!t->url.allowed) {
    impl_->Finish(*t, HttpResultKind::Refused, "URL refused: " + t->url.error);
  } else if (!invalid.empty()) {
    impl_->Finish(*t, HttpResultKind::Refused, "request refused: " + invalid);
  } else {
    impl_->StartHop(*t);
  }
  return HttpRequestHandle(std::move(t));
}

void HttpClient::Poll() {
  if (impl_->multi && !impl_->active.empty()) {
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
      // Copied out first: OnDone removes the easy handle, after which libcurl's message may no
      // longer be read.
      const CURLcode code = msg->data.result;
      if (t) impl_->OnDone(*t, code);
    }
  }
  // Calls finished by callbacks below (cancels, refusals, new calls) wait for the next Poll.
  auto deliver = std::move(impl_->toDeliver);
  impl_->toDeliver.clear();
  for (auto& t : deliver) {
    // Counted down before the callback runs, so HttpOpenCalls no longer includes this call inside
    // it, but still includes the later ones of the batch.
    --g_openCalls;
    // Moved out, so whatever the callback captured is released after it runs, even if the caller
    // keeps the handle for longer.
    auto callback = std::move(t->callback);
    t->callback = nullptr;
    if (!callback) continue;
    // A throwing callback is logged and must not keep the rest of the batch from being delivered.
    try {
      callback(t->result);
    } catch (const std::exception& e) {
      impl_->Log(HttpLogLevel::Warning, std::string("an HTTP callback threw: ") + e.what());
    } catch (...) {
      impl_->Log(HttpLogLevel::Warning, "an HTTP callback threw");
    }
  }
}

// Includes calls that are finished but still wait for their callback, so zero means no result is
// left to deliver except those a running Poll has already taken out.
std::size_t HttpClient::PendingCount() const { return impl_->active.size() + impl_->toDeliver.size(); }

std::size_t HttpOpenCalls() { return g_openCalls; }

}  // namespace engine::net
