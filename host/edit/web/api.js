// Requests to the editor server. Every call answers {ok, status, data} (or {ok, status, blob}
// for pictures) and never throws: a network failure is status 0 with an error text, an aborted
// request is status 0 with aborted set. The token travels in the cookie the server set when the
// page was loaded, so every request is a same-origin one with credentials.

const networkError = 'The editor server does not answer (is `zelkan edit` still running?)';

function failure(error, aborted = false) {
  return {ok: false, status: 0, aborted, data: {error}};
}

async function errorBody(response) {
  try {
    const data = await response.json();
    if (data && typeof data.error === 'string') return data;
  } catch (_) {
    // Not JSON: fall through to the status text.
  }
  return {error: `${response.status} ${response.statusText}`.trim()};
}

async function send(method, path, body, signal) {
  const init = {method, credentials: 'same-origin', cache: 'no-store', signal};
  if (body !== undefined) {
    init.headers = {'Content-Type': 'application/json'};
    init.body = JSON.stringify(body);
  }
  try {
    return await fetch(path, init);
  } catch (e) {
    return e && e.name === 'AbortError' ? 'aborted' : null;
  }
}

// Reads a successful answer with read (its JSON or its bytes), or answers the failure.
async function request(method, path, body, signal, read) {
  const response = await send(method, path, body, signal);
  if (response === 'aborted') return failure('aborted', true);
  if (!response) return failure(networkError);
  if (!response.ok) return {ok: false, status: response.status, data: await errorBody(response)};
  try {
    return {ok: true, status: response.status, ...(await read(response))};
  } catch (e) {
    if (e && e.name === 'AbortError') return failure('aborted', true);
    return failure(`The server's answer to ${path} could not be read`);
  }
}

const readJson = async (response) => ({data: await response.json()});
const readBlob = async (response) => ({blob: await response.blob()});

export function getJson(path, signal) {
  return request('GET', path, undefined, signal, readJson);
}

export function postJson(path, body = {}) {
  return request('POST', path, body, undefined, readJson);
}

// A PNG answer as a Blob.
export function getPicture(path, signal) {
  return request('GET', path, undefined, signal, readBlob);
}

// A query string from a record, values encoded.
export function query(params) {
  return Object.entries(params)
      .map(([k, v]) => `${encodeURIComponent(k)}=${encodeURIComponent(v)}`)
      .join('&');
}
