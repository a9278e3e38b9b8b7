/*
 * Sends a GET, or a POST of one multipart form field, and blocks until libcurl has finished. Each
 * request has its own handle: the public function sets the address and form, Perform runs it while
 * CollectChunk gathers the body, and the handle is freed afterwards. Global init belongs before
 * the first request and global cleanup after the last.
 */
#include "printerlibs/curlutils.h"

#include <curl/curl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

struct ResponseBuffer {
    char *data = nullptr;
    size_t length = 0;
    size_t capacity = 0;
};

size_t CollectChunk(char *chunk, size_t size, size_t count, void *user)
{
    ResponseBuffer *buffer = static_cast<ResponseBuffer *>(user);
    size_t bytes = size * count;
    // Keep one byte free for the terminator added at the end.
    if (buffer->length + bytes + 1 > buffer->capacity) {
        // The spare 4096 bytes save a reallocation for every small chunk: a first chunk of 1000
        // bytes reserves 5096.
        size_t grown = buffer->capacity + bytes + 4096;
        // The result is kept apart because a failed realloc leaves the old block alive, and
        // Perform still has to free it.
        char *data = static_cast<char *>(realloc(buffer->data, grown));
        if (!data)
            return 0; // stops the transfer
        buffer->data = data;
        buffer->capacity = grown;
    }
    memcpy(buffer->data + buffer->length, chunk, bytes);
    buffer->length += bytes;
    return bytes;
}

// Runs a prepared request; returns the body or null, and always frees what it collected
// otherwise.
char *Perform(CURL *curl)
{
    ResponseBuffer buffer;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectChunk);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &buffer);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    CURLcode rc = curl_easy_perform(curl);
    if (rc != CURLE_OK) {
        fprintf(stderr, "curl_easy_perform() failed: %s\n", curl_easy_strerror(rc));
        free(buffer.data);
        return nullptr;
    }
    // With no body the data pointer is still null, so the terminator below must not be written.
    if (buffer.length == 0) {
        free(buffer.data);
        return nullptr;
    }
    buffer.data[buffer.length] = 0;
    return buffer.data;
}

} // namespace

bool curlutils_global_init()
{
    CURLcode rc = curl_global_init(CURL_GLOBAL_ALL);
    if (rc != CURLE_OK) {
        fprintf(stderr, "curl_global_init() failed: %s\n", curl_easy_strerror(rc));
        return false;
    }
    return true;
}

void curlutils_global_cleanup()
{
    curl_global_cleanup();
}

char *curlutils_get(const char *url)
{
    if (!url)
        return nullptr;
    CURL *curl = curl_easy_init();
    if (!curl)
        return nullptr;
    curl_easy_setopt(curl, CURLOPT_URL, url);
    char *body = Perform(curl);
    curl_easy_cleanup(curl);
    return body;
}

char *curlutils_post(const char *url, const char *fieldName, const char *contents, long contentsLength)
{
    if (!url || !fieldName || (!contents && contentsLength > 0) || contentsLength < 0)
        return nullptr;
    CURL *curl = curl_easy_init();
    if (!curl)
        return nullptr;
    curl_mime *form = curl_mime_init(curl);
    curl_mimepart *part = curl_mime_addpart(form);
    curl_mime_name(part, fieldName);
    // The explicit length lets the contents hold zero bytes; null contents are accepted only with
    // length 0.
    curl_mime_data(part, contents ? contents : "", static_cast<size_t>(contentsLength));
    curl_easy_setopt(curl, CURLOPT_URL, url);
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, form);
    char *body = Perform(curl);
    // The handle still refers to the form, so it is cleaned up first.
    curl_easy_cleanup(curl);
    curl_mime_free(form);
    return body;
}
